// The target's motion from the requests that follow it: its rate through rounding, across north
// and after a change of pace, and where it is carried on to.

#include "rotator/TargetMotion.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quelvo::rotator;
using namespace std::chrono_literals;
using Ms = TargetMotion::Ms;

namespace {

struct Row {
    const char* name;
    // A request a second, from 0 s on.
    std::vector<double> bearings;
    double rate;
    int direction;
    // Where the target is 2 s after the last request.
    double carriedOn;
};

class TargetMotionTest : public ::testing::TestWithParam<Row> {};

TEST_P(TargetMotionTest, RateDirectionAndWhereItIsCarriedOn) {
    const auto& row = GetParam();
    TargetMotion motion;
    Ms time{0};
    for (const double bearing : row.bearings) {
        motion.add(time, bearing);
        time += 1s;
    }
    EXPECT_NEAR(motion.rate(), row.rate, 1e-9);
    EXPECT_EQ(motion.direction(), row.direction);
    EXPECT_NEAR(motion.bearingAt(time + 1s), row.carriedOn, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TargetMotionTest,
    ::testing::Values(Row{"One", {120.0}, 0.0, 0, 120.0},
                      Row{"Clockwise", {100.0, 100.6, 101.2, 101.8}, 0.6, 1, 103.0},
                      Row{"Anticlockwise", {10.0, 9.5, 9.0}, -0.5, -1, 8.0},
                      Row{"AcrossNorth", {359.0, 0.0, 1.0}, 1.0, 1, 3.0},
                      Row{"BackAcrossNorth", {1.0, 0.0, 359.0}, -1.0, -1, 357.0},
                      Row{"Standing", {200.0, 200.0, 200.0}, 0.0, 0, 200.0},
                      // The Sun's 0.004 degrees a second as a client rounds it to hundredths.
                      Row{"Creeping",
                          {50.0, 50.0, 50.01, 50.01, 50.02, 50.02, 50.02, 50.03, 50.03, 50.04,
                           50.04},
                          0.00418181818181825,
                          1,
                          50.0483636363636},
                      // Rounding alone is no motion.
                      Row{"Jitter", {75.0, 75.01, 75.0, 75.01, 75.0, 75.01, 75.0}, 0.0, 0, 75.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TargetMotion, OnlyTheRecentRequestsSetTheRate) {
    TargetMotion motion;
    Ms time{0};
    double bearing = 100.0;
    // Quick at first, then steady at a degree a second for longer than the window.
    for (int i = 0; i < 10; ++i, time += 1s, bearing += 5.0) {
        motion.add(time, bearing);
    }
    for (int i = 0; i <= 25; ++i, time += 1s, bearing += 1.0) {
        motion.add(time, bearing);
    }
    EXPECT_NEAR(motion.rate(), 1.0, 1e-9);
}

TEST(TargetMotion, RequestsAtOneMomentGiveNoRate) {
    TargetMotion motion;
    motion.add(Ms{1000}, 10.0);
    motion.add(Ms{1000}, 12.0);
    EXPECT_EQ(motion.rate(), 0.0);
    EXPECT_EQ(motion.bearingAt(Ms{5000}), 12.0);
    motion.clear();
    EXPECT_TRUE(motion.empty());
}

} // namespace
