// Where the HELP button looks: beside the program, or in an installed program's data folder.

#include "presenter/main/HelpFile.h"

#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace quelvo::presenter {
namespace {

struct FolderRow {
    const char* name;
    bool besideExecutable;
    bool installedData;
    const char* folder;
};

class HelpFolderOf : public ::testing::TestWithParam<FolderRow> {};

TEST_P(HelpFolderOf, AnInstalledProgramIsItsDataFolder) {
    test::TempFolder prefix;
    std::filesystem::create_directories(prefix.path() / "bin");
    if (GetParam().besideExecutable) {
        std::ofstream(prefix.path() / "bin" / htmlHelpFileName) << "x";
    }
    if (GetParam().installedData) {
        std::filesystem::create_directories(prefix.path() / "share" / "quelvo");
    }
    EXPECT_EQ(HelpFolder(prefix.path() / "bin" / "quelvo"), prefix.path() / GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HelpFolderOf,
    ::testing::Values(FolderRow{"BuildFolder", true, false, "bin"},
                      FolderRow{"Installed", false, true, "share/quelvo"},
                      FolderRow{"HelpBesideAnInstalledProgramWins", true, true, "bin"},
                      FolderRow{"NeitherFailsBesideTheProgram", false, false, "bin"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quelvo::presenter
