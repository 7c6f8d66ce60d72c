#pragma once
// The HELP button's file, in the operator's language: that language's compiled help file
// (Quelvo.chm for Japanese, the program's own; Quelvo.en.chm for English) beside the
// executable when it exists, else its HTML manual there (quelvo-help.html,
// quelvo-help.en.html) or in the installed program's data folder. When the language has
// neither, the other language's manual opens rather than nothing. The shell opens the file
// with the desktop's viewer.

#include "text/Texts.h"

#include <filesystem>
#include <string_view>

namespace quelvo::presenter {

// The names of a language's help files.
struct HelpFileNames {
    std::string_view compiled;
    std::string_view html;
};
HelpFileNames HelpFileNamesOf(text::Language language);

// The help file to open for an executable in folder: the language's compiled file, else its
// HTML manual, else those of the other languages (Japanese first); the language's compiled
// file's path when none exists, so that opening it fails as a missing file.
std::filesystem::path HelpFilePath(const std::filesystem::path& folder, text::Language language);

// The folder whose help file the HELP button opens for executable: the one holding the
// language's own help file (its own folder before the installed program's data folder), else
// the one holding another language's; with no help file anywhere, the data folder of an
// installed program, else its own folder.
std::filesystem::path HelpFolder(const std::filesystem::path& executable, text::Language language);

} // namespace quelvo::presenter
