// The robust line through timed readings: speeds from noisy and quantised readings, and
// readings that are off by a few counts without pulling the line away.

#include "control/RobustLine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace quelvo::control {
namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;

struct LineCase {
    const char* name;
    double countsPerSecond;
    int noise; // each reading within +-noise counts
    // Readings (by index) that are off by `outlier` counts on top of the noise.
    std::vector<int> outliers;
    int outlier;
    double speedWithin;
    double levelWithin;
};

class RobustLineTest : public ::testing::TestWithParam<LineCase> {};

// Ten readings 50 ms apart, rounded as the converter rounds, starting at AD 400.
TEST_P(RobustLineTest, FollowsTheTurnDespiteNoise) {
    const auto& c = GetParam();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-c.noise, c.noise);
    std::vector<TimedReading> readings;
    for (int i = 0; i < 10; ++i) {
        const Ms taken = 1000ms + i * 50ms;
        int ad = static_cast<int>(std::lround(400 + c.countsPerSecond * i * 0.05)) + noise(random);
        for (const int index : c.outliers) {
            ad += index == i ? c.outlier : 0;
        }
        readings.push_back({taken, ad});
    }
    const auto line = FitRobustLine(readings);
    ASSERT_TRUE(line);
    EXPECT_NEAR(line->countsPerSecond, c.countsPerSecond, c.speedWithin);
    EXPECT_NEAR(line->at(1450ms), 400 + c.countsPerSecond * 0.45, c.levelWithin);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RobustLineTest,
    ::testing::Values(LineCase{"rising", 16, 0, {}, 0, 1.5, 0.6},
                      LineCase{"falling", -16, 0, {}, 0, 1.5, 0.6},
                      LineCase{"still", 0, 0, {}, 0, 1e-9, 1e-9},
                      LineCase{"fast", 27, 0, {}, 0, 1.5, 0.6},
                      LineCase{"noisy", 16, 2, {}, 0, 5, 1.5},
                      // Two readings 6 counts off move a least-squares slope by several
                      // counts a second; the median of pair slopes hardly notices.
                      LineCase{"twoOutliers", 16, 0, {2, 7}, 6, 1.5, 0.6},
                      LineCase{"lastReadingOff", 16, 0, {9}, -6, 1.5, 0.6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RobustLineTest, TooFewOrSimultaneousReadingsGiveNoLine) {
    const std::vector<TimedReading> two{{0ms, 1}, {50ms, 2}};
    EXPECT_FALSE(FitRobustLine(two));
    const std::vector<TimedReading> atOnce{{50ms, 1}, {50ms, 2}, {50ms, 3}};
    EXPECT_FALSE(FitRobustLine(atOnce));
}

TEST(RobustLineTest, MedianOfEvenAndOddCounts) {
    std::vector<double> odd{5, 1, 3};
    EXPECT_EQ(Median(odd), 3);
    std::vector<double> even{4, 1, 3, 2};
    EXPECT_EQ(Median(even), 2.5);
    std::vector<double> none;
    EXPECT_TRUE(std::isnan(Median(none)));
}

} // namespace
} // namespace quelvo::control
