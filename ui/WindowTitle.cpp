#include "ui/WindowTitle.h"

#include "ui/ProgramInfo.h"
#include "ui/common/ToQString.h"

namespace quelvo::ui {

namespace {

QString stateWord(LinkState state) {
    switch (state) {
    case LinkState::open:
        return QStringLiteral("open");
    case LinkState::disconnected:
        return QStringLiteral("reconnecting");
    case LinkState::closed:
        break;
    }
    return QStringLiteral("closed");
}

} // namespace

QString WindowTitle(std::string_view portName, const std::optional<std::filesystem::path>& device,
                    LinkState state) {
    QString title = ToQString(programName) + QStringLiteral(" - ") + ToQString(portName);
    if (device && !device->empty()) {
        title +=
            QStringLiteral(" (") + QString::fromStdString(device->string()) + QStringLiteral(")");
    }
    return title + QLatin1Char(' ') + stateWord(state);
}

} // namespace quelvo::ui
