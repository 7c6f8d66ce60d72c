#include "geo/LabelLayout.h"

#include <gtest/gtest.h>
#include <vector>

namespace quelvo::geo {
namespace {

TEST(LabelLayoutTest, TakesTheFirstCandidateClearOfWhatIsTaken) {
    const Box mark{40, 40, 20, 20};
    const Box onMark{45, 45, 30, 10};
    const Box rightOfMark{60, 45, 30, 10}; // touches the mark's edge
    const Box farAway{200, 200, 30, 10};
    const struct {
        const char* what;
        std::vector<Box> candidates;
        std::optional<double> placedLeft;
    } cases[] = {
        {"the first when clear", {rightOfMark, farAway}, 60},
        {"past one that meets the mark", {onMark, rightOfMark}, 60},
        {"none when every one meets something", {onMark, {39, 59, 5, 5}}, std::nullopt},
        {"none without candidates", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        LabelLayout layout;
        layout.reserve(mark);
        const auto placed = layout.place(c.candidates);
        ASSERT_EQ(placed.has_value(), c.placedLeft.has_value()) << c.what;
        if (placed) {
            EXPECT_EQ(placed->left, *c.placedLeft) << c.what;
        }
    }
}

TEST(LabelLayoutTest, APlacedLabelKeepsLaterOnesOff) {
    LabelLayout layout;
    const Box first{0, 0, 50, 10};
    ASSERT_TRUE(layout.place(std::vector{first}));
    EXPECT_FALSE(layout.place(std::vector<Box>{{49, 9, 10, 10}}));
    EXPECT_TRUE(layout.place(std::vector<Box>{{0, 10, 50, 10}})); // the next line down
}

} // namespace
} // namespace quelvo::geo
