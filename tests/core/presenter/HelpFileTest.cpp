// Which manual the HELP button opens: the operator's language, else the other one; compiled
// before HTML; beside the program before an installed program's data folder.

#include "presenter/main/HelpFile.h"

#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quelvo::presenter {
namespace {

using text::Language;

struct HelpRow {
    const char* name;
    // Relative to the prefix of an executable bin/quelvo.
    std::vector<const char*> files;
    bool installedData;
    Language language;
    const char* opened;
};

class HelpFileOf : public ::testing::TestWithParam<HelpRow> {};

TEST_P(HelpFileOf, OpensTheLanguagesOwnManualElseTheOther) {
    const HelpRow& row = GetParam();
    test::TempFolder prefix;
    std::filesystem::create_directories(prefix.path() / "bin");
    if (row.installedData) {
        std::filesystem::create_directories(prefix.path() / "share" / "quelvo");
    }
    for (const char* file : row.files) {
        std::ofstream(prefix.path() / file) << "x";
    }
    const auto executable = prefix.path() / "bin" / "quelvo";
    EXPECT_EQ(HelpFilePath(HelpFolder(executable, row.language), row.language),
              prefix.path() / row.opened);
}

constexpr auto ja = Language::japanese;
constexpr auto en = Language::english;

INSTANTIATE_TEST_SUITE_P(
    Rows, HelpFileOf,
    ::testing::Values(HelpRow{"JapaneseBesideTheProgram",
                              {"bin/quelvo-help.html", "bin/quelvo-help.en.html"},
                              false,
                              ja,
                              "bin/quelvo-help.html"},
                      HelpRow{"EnglishBesideTheProgram",
                              {"bin/quelvo-help.html", "bin/quelvo-help.en.html"},
                              false,
                              en,
                              "bin/quelvo-help.en.html"},
                      HelpRow{"JapaneseInstalled",
                              {"share/quelvo/quelvo-help.html", "share/quelvo/quelvo-help.en.html"},
                              true,
                              ja,
                              "share/quelvo/quelvo-help.html"},
                      HelpRow{"EnglishInstalled",
                              {"share/quelvo/quelvo-help.html", "share/quelvo/quelvo-help.en.html"},
                              true,
                              en,
                              "share/quelvo/quelvo-help.en.html"},
                      HelpRow{"EnglishMissingOpensJapanese",
                              {"bin/quelvo-help.html"},
                              false,
                              en,
                              "bin/quelvo-help.html"},
                      HelpRow{"JapaneseMissingOpensEnglishInstalled",
                              {"share/quelvo/quelvo-help.en.html"},
                              true,
                              ja,
                              "share/quelvo/quelvo-help.en.html"},
                      HelpRow{"CompiledBeforeHtml",
                              {"bin/Quelvo.en.chm", "bin/quelvo-help.en.html"},
                              false,
                              en,
                              "bin/Quelvo.en.chm"},
                      HelpRow{"CompiledJapaneseIsNotEnglish",
                              {"bin/Quelvo.chm", "bin/quelvo-help.en.html"},
                              false,
                              en,
                              "bin/quelvo-help.en.html"},
                      HelpRow{"CompiledJapaneseForJapanese",
                              {"bin/Quelvo.chm", "bin/quelvo-help.en.html"},
                              false,
                              ja,
                              "bin/Quelvo.chm"},
                      HelpRow{"HelpBesideAnInstalledProgramWins",
                              {"bin/quelvo-help.html", "share/quelvo/quelvo-help.html"},
                              true,
                              ja,
                              "bin/quelvo-help.html"},
                      HelpRow{"OwnLanguageInstalledBeforeOtherBeside",
                              {"bin/Quelvo.chm", "share/quelvo/quelvo-help.en.html"},
                              true,
                              en,
                              "share/quelvo/quelvo-help.en.html"},
                      HelpRow{
                          "NoneFailsInTheDataFolder", {}, true, en, "share/quelvo/Quelvo.en.chm"},
                      HelpRow{"NoneFailsBesideTheProgram", {}, false, ja, "bin/Quelvo.chm"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quelvo::presenter
