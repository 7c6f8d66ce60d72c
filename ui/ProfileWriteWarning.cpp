#include "ui/ProfileWriteWarning.h"

#include "profile/Profile.h"
#include "ui/UiLog.h"

#include <QMetaObject>
#include <QString>
#include <string>
#include <string_view>

namespace quelvo::ui {

namespace {

constexpr std::string_view profileNotWrittenText = "設定ファイルに書き込めませんでした";

} // namespace

ProfileWriteWarning::ProfileWriteWarning(Profile& profile, MessageSink& messages, QObject* parent)
    : QObject(parent), profile_(profile), messages_(messages) {
    profile_.setWriteFailureListener([this](const std::filesystem::path& file,
                                            std::error_code reason) { report(file, reason); });
}

ProfileWriteWarning::~ProfileWriteWarning() {
    profile_.setWriteFailureListener({});
}

void ProfileWriteWarning::report(const std::filesystem::path& file, std::error_code reason) {
    const std::string detail = file.string() + ": " + reason.message();
    qCWarning(uiLog).noquote() << "profile not written:" << QString::fromStdString(detail);
    if (told_.exchange(true)) {
        return;
    }
    // Queued even from the window's thread: the box waits for its event loop, so that a
    // write while closing (the placement) never holds the program open.
    QMetaObject::invokeMethod(
        this, [this, detail] { messages_.showWarningWithDetail(profileNotWrittenText, detail); },
        Qt::QueuedConnection);
}

} // namespace quelvo::ui
