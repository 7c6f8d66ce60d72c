// A number of degrees brought into the turn, at the edges where north could come out as 360
// or -0.

#include "model/Bearing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using quelvo::model::RoundedBearingSteps;
using quelvo::model::WrappedBearing;

struct WrapRow {
    double degrees;
    double bearing;
};

class Wraps : public ::testing::TestWithParam<WrapRow> {};

TEST_P(Wraps, LandInTheTurnWithNorthAPlainZero) {
    const double bearing = WrappedBearing(GetParam().degrees);
    EXPECT_EQ(bearing, GetParam().bearing) << GetParam().degrees;
    // The equality above also holds for -0.0, because -0.0 == 0.0, so a wrap of -360 or -0.0 that
    // came out as negative zero would pass it; the sign bit tells the two zeros apart.
    EXPECT_FALSE(std::signbit(bearing)) << GetParam().degrees;
}

INSTANTIATE_TEST_SUITE_P(Degrees, Wraps,
                         ::testing::Values(WrapRow{0.0, 0.0}, WrapRow{-0.0, 0.0},
                                           WrapRow{360.0, 0.0}, WrapRow{-360.0, 0.0},
                                           WrapRow{720.0, 0.0}, WrapRow{359.5, 359.5},
                                           WrapRow{-90.0, 270.0}, WrapRow{450.0, 90.0},
                                           WrapRow{-180.0, 180.0}, WrapRow{540.0, 180.0},
                                           // 360 - 1e-20 rounds to 360: north.
                                           WrapRow{-1e-20, 0.0}, WrapRow{1e-300, 1e-300}));

struct StepRow {
    double degrees;
    int stepsPerDegree;
    // Whole steps within one turn, from 0 to 360 * stepsPerDegree - 1: 359.94 at ten steps is
    // 3599.4 and gives 3599, while 359.96 is 3599.6, rounds to 3600 and becomes 0.
    long long steps;
};

class Steps : public ::testing::TestWithParam<StepRow> {};

// The order matters at -0.5 with one step a degree: rounded first, half away from zero, it is -1
// and wraps to 359. Wrapped first it would be 359.5, round to 360 and end as 0.
TEST_P(Steps, RoundThenWrap) {
    EXPECT_EQ(RoundedBearingSteps(GetParam().degrees, GetParam().stepsPerDegree), GetParam().steps)
        << GetParam().degrees << " in steps of 1/" << GetParam().stepsPerDegree;
}

INSTANTIATE_TEST_SUITE_P(Degrees, Steps,
                         ::testing::Values(StepRow{0.0, 10, 0}, StepRow{12.34, 10, 123},
                                           StepRow{359.96, 10, 0}, StepRow{359.94, 10, 3599},
                                           StepRow{-0.04, 10, 0}, StepRow{-90.0, 10, 2700},
                                           StepRow{720.2, 10, 2}, StepRow{359.4, 1, 359},
                                           StepRow{359.5, 1, 0}, StepRow{-0.5, 1, 359},
                                           StepRow{-0.4, 1, 0}, StepRow{360.0, 1, 0}));

} // namespace
