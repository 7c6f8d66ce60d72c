// The rotator dialog's model list: headings by maker, and the models a search finds.

#include "presenter/settings/HamlibModelRows.h"

#include "tests/core/presenter/RotatorChoices.h"

#include <gtest/gtest.h>

using namespace quelvo;
using presenter::HamlibModelRows;
using presenter::ModelRow;

namespace {

struct Search {
    const char* what;
    const char* typed;
    std::vector<int> found; // 0: a maker's heading
};

class FindsModels : public ::testing::TestWithParam<Search> {};

TEST_P(FindsModels, UnderTheirMakersHeading) {
    std::vector<int> found;
    for (const ModelRow& row :
         HamlibModelRows(quelvo::testing::someHamlibModels, GetParam().typed)) {
        found.push_back(row.model);
    }
    EXPECT_EQ(found, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, FindsModels,
    ::testing::Values(Search{"Nothing", "", {0, 1, 2, 0, 902, 901, 0, 601, 603}},
                      Search{"Maker", "yaesu", {0, 601, 603}},
                      Search{"NameInAnyCase", "gs-232b", {0, 603}},
                      Search{"PartOfANumber", "90", {0, 902, 901}},
                      Search{"WordsPartedByAWideSpace", " Yaesu\u3000232A ", {0, 601}},
                      Search{"WordsOfMakerAndName", "spid 2prog", {0, 901}},
                      Search{"None", "Prosistel", {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(HamlibModelRows, AHeadingNamesItsMakerAndAModelRowItsNameAndNumber) {
    EXPECT_EQ(HamlibModelRows(quelvo::testing::someHamlibModels, "net"),
              (std::vector<ModelRow>{{"Hamlib", 0}, {"    NET rotctl (2)", 2}}));
}

} // namespace
