#pragma once
// The HELP button: Quelvo.chm beside the executable when it exists, else the program's HTML
// manual beside it (or in the installed program's data folder), opened with the desktop's
// viewer.

#include "control/ControlPorts.h"

#include <QUrl>
#include <filesystem>
#include <functional>
#include <string_view>

namespace quelvo::ui {

inline constexpr std::string_view compiledHelpFileName = "Quelvo.chm";
inline constexpr std::string_view htmlHelpFileName = "quelvo-help.html";
inline constexpr std::string_view helpFailedMessage = "HELPファイルの起動に失敗しました";

// The help file to open for an executable in folder; the compiled help file's path when
// neither exists, so that opening it fails as a missing file.
std::filesystem::path HelpFilePath(const std::filesystem::path& folder);

// The folder whose help file the HELP button opens for executable: its own folder, or the
// installed program's data folder when its own folder holds neither help file.
std::filesystem::path HelpFolder(const std::filesystem::path& executable);

// Opens a URL with the desktop; true when a viewer took it.
using UrlOpener = std::function<bool(const QUrl&)>;
bool OpenWithDesktop(const QUrl& url);

// Opens the help file of the executable in folder; a refusal shows the help message.
void OpenHelp(const std::filesystem::path& folder, MessageSink& messages,
              const UrlOpener& open = OpenWithDesktop);

} // namespace quelvo::ui
