// The model list against the linked Hamlib's own: every model once, in the dialog's order.

#include "rotator/hamlib/HamlibModels.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

using namespace quelvo::rotator;

namespace {

TEST(HamlibModelsTest, ListsEveryModelOnceByMakerThenName) {
    const auto& models = HamlibRotatorModels();
    ASSERT_FALSE(models.empty());
    EXPECT_TRUE(std::is_sorted(models.begin(), models.end(), [](const auto& a, const auto& b) {
        return std::tie(a.maker, a.name) < std::tie(b.maker, b.name);
    }));
    std::set<int> numbers;
    for (const auto& model : models) {
        EXPECT_TRUE(numbers.insert(model.number).second) << model.number;
    }
}

TEST(HamlibModelsTest, FindsModelsByNumber) {
    const struct {
        int number;
        const char* maker;
        const char* name;
    } known[] = {{1, "Hamlib", "Dummy"}, {2, "Hamlib", "NET rotctl"}, {603, "Yaesu", "GS-232B"}};
    for (const auto& model : known) {
        const HamlibModel* found = FindHamlibModel(model.number);
        ASSERT_NE(found, nullptr) << model.number;
        EXPECT_EQ(found->maker, model.maker);
        EXPECT_EQ(found->name, model.name);
    }
    EXPECT_EQ(FindHamlibModel(99999), nullptr);
}

} // namespace
