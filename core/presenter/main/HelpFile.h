#pragma once
// The HELP button's file: Quelvo.chm beside the executable when it exists, else the program's
// HTML manual beside it (or in the installed program's data folder). The shell opens it with
// the desktop's viewer.

#include <filesystem>
#include <string_view>

namespace quelvo::presenter {

inline constexpr std::string_view compiledHelpFileName = "Quelvo.chm";
inline constexpr std::string_view htmlHelpFileName = "quelvo-help.html";

// The help file to open for an executable in folder; the compiled help file's path when
// neither exists, so that opening it fails as a missing file.
std::filesystem::path HelpFilePath(const std::filesystem::path& folder);

// The folder whose help file the HELP button opens for executable: its own folder, or the
// installed program's data folder when its own folder holds neither help file.
std::filesystem::path HelpFolder(const std::filesystem::path& executable);

} // namespace quelvo::presenter
