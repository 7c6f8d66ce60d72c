#include "ui/HelpLauncher.h"

#include "profile/ProfilePath.h"
#include "ui/UiLog.h"

#include <QDesktopServices>
#include <system_error>

namespace quelvo::ui {

std::filesystem::path HelpFilePath(const std::filesystem::path& folder) {
    const auto compiled = folder / compiledHelpFileName;
    const auto html = folder / htmlHelpFileName;
    std::error_code error;
    if (!std::filesystem::exists(compiled, error) && std::filesystem::exists(html, error)) {
        return html;
    }
    return compiled;
}

std::filesystem::path HelpFolder(const std::filesystem::path& executable) {
    const auto folder = executable.parent_path();
    std::error_code error;
    const bool besideExecutable = std::filesystem::exists(HelpFilePath(folder), error);
    const auto installed = InstalledDataFolder(executable);
    return besideExecutable || installed.empty() ? folder : installed;
}

bool OpenWithDesktop(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void OpenHelp(const std::filesystem::path& folder, MessageSink& messages, const UrlOpener& open) {
    const auto file = HelpFilePath(folder);
    std::error_code error;
    const bool opened = std::filesystem::exists(file, error) &&
                        open(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    qCDebug(uiLog) << "help" << file.c_str() << (opened ? "opened" : "not opened");
    if (!opened) {
        messages.showWarning(helpFailedMessage);
    }
}

} // namespace quelvo::ui
