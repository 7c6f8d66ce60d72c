#include "sim/MotorModel.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quelvo::sim {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr double exact = 1e-9;

// One step of a scenario: a command letter ('\0' for none), then time passing.
struct Step {
    char command;
    Seconds then;
};

struct MotionCase {
    std::string name;
    MotorConfig config;
    std::vector<Step> steps;
    double position;
    bool turning;
};

MotorConfig StartingAt(double degrees) {
    MotorConfig config;
    config.startDegrees = degrees;
    return config;
}

MotorConfig UnevenUnit() {
    MotorConfig config;
    config.coastLeft = 300ms;
    config.startDelay = 400ms;
    return config;
}

MotorConfig WithoutCoasting() {
    MotorConfig config;
    config.coast = 0s;
    return config;
}

MotorConfig SlowStarterWithoutCoasting() {
    MotorConfig config = WithoutCoasting();
    config.startDelay = 400ms;
    return config;
}

class MotorMotion : public testing::TestWithParam<MotionCase> {};

TEST_P(MotorMotion, EndsWhereTheRotatorWould) {
    const MotionCase& run = GetParam();
    MotorModel motor(run.config);
    for (const Step& step : run.steps) {
        if (step.command != '\0') {
            motor.command(step.command);
        }
        motor.advance(step.then);
    }
    EXPECT_NEAR(motor.positionDegrees(), run.position, exact);
    EXPECT_EQ(motor.isTurning(), run.turning);
}

// Defaults: 6 degrees a second from 180, coasting 0.5 s to rest (1.5 degrees run-on).
INSTANTIATE_TEST_SUITE_P(
    Table, MotorMotion,
    testing::Values(
        MotionCase{"RightTenSeconds", {}, {{'R', 10s}}, 240.0, true},
        MotionCase{"LeftTenSeconds", {}, {{'L', 10s}}, 120.0, true},
        MotionCase{"StopCoastsToRest", {}, {{'R', 10s}, {'A', 2s}}, 241.5, false},
        MotionCase{"LeftStopCoastsToRest", {}, {{'L', 10s}, {'A', 2s}}, 118.5, false},
        // Half-way through the coast: 6 * 0.25 - 12 * 0.25^2 / 2 degrees.
        MotionCase{"MidCoastStillMoving", {}, {{'R', 10s}, {'A', 250ms}}, 241.125, true},
        MotionCase{"NoCoastStopsDead", WithoutCoasting(), {{'R', 10s}, {'A', 2s}}, 240.0, false},
        // Stopped dead at 186, then 1 s to the left once the delay has passed.
        MotionCase{"NoCoastReversalWaitsStill",
                   SlowStarterWithoutCoasting(),
                   {{'R', 1400ms}, {'L', 1400ms}},
                   180.0,
                   true},
        MotionCase{"StopWhileStoppedStaysPut", {}, {{'A', 5s}}, 180.0, false},
        MotionCase{"ReversalTakesFullSpeedAtOnce", {}, {{'R', 5s}, {'L', 5s}}, 180.0, true},
        MotionCase{"RightEndStopHolds", StartingAt(350.0), {{'R', 10s}}, 360.0, false},
        MotionCase{"LeftEndStopHolds", StartingAt(5.0), {{'L', 10s}}, 0.0, false},
        MotionCase{"CoastEndsAtEndStop", StartingAt(359.5), {{'R', 50ms}, {'A', 1s}}, 360.0, false},
        MotionCase{
            "LeavesEndStopTheOtherWay", StartingAt(360.0), {{'R', 1s}, {'L', 1s}}, 354.0, true},
        MotionCase{"OtherLettersDoNotDrive",
                   {},
                   {{'C', 1s}, {'V', 1s}, {'I', 1s}, {'X', 1s}},
                   180.0,
                   false},
        MotionCase{"OtherLettersKeepTheDrive", {}, {{'R', 1s}, {'C', 1s}}, 192.0, true},
        // A slow starter with a shorter coast to the left: 0.4 s pass before it moves.
        MotionCase{"StartsAfterItsDelay", UnevenUnit(), {{'R', 1400ms}}, 186.0, true},
        MotionCase{"StillDuringItsDelay", UnevenUnit(), {{'R', 300ms}}, 180.0, true},
        MotionCase{"StopDuringTheDelayMovesNothing",
                   UnevenUnit(),
                   {{'R', 300ms}, {'A', 2s}},
                   180.0,
                   false},
        MotionCase{"RepeatedCommandDoesNotRestartTheDelay",
                   UnevenUnit(),
                   {{'R', 1400ms}, {'R', 1s}},
                   192.0,
                   true},
        MotionCase{"LeftCoastsItsOwnTime",
                   UnevenUnit(),
                   {{'L', 1400ms}, {'A', 2s}},
                   174.0 - 6 * 0.3 / 2,
                   false},
        MotionCase{
            "RightCoastsTheCommonTime", UnevenUnit(), {{'R', 1400ms}, {'A', 2s}}, 187.5, false}),
    [](const testing::TestParamInfo<MotionCase>& info) { return info.param.name; });

// The run-on a controller allows for is the one the motor makes.
TEST(MotorModel, RunOnIsWhereAStopFromFullSpeedEnds) {
    for (const Drive from : {Drive::right, Drive::left}) {
        MotorModel motor(UnevenUnit());
        motor.command(from == Drive::right ? 'R' : 'L');
        motor.advance(2s);
        const double stoppedAt = motor.positionDegrees();
        const double runOn = motor.runOnDegrees(from);
        motor.command('A');
        motor.advance(5s);
        EXPECT_NEAR(std::abs(motor.positionDegrees() - stoppedAt), runOn, exact);
    }
    EXPECT_EQ(MotorModel().runOnDegrees(Drive::stopped), 0.0);
}

// Each stop's run-on lies within the variation of its direction's coasting, and it varies.
TEST(MotorModel, CoastingVariesFromStopToStop) {
    MotorConfig config;
    config.coastVariation = 0.2;
    MotorModel motor(config);
    std::vector<double> runOns;
    for (int stop = 0; stop < 40; ++stop) {
        motor.command(stop % 2 == 0 ? 'R' : 'L');
        motor.advance(2s);
        const double atStop = motor.positionDegrees();
        motor.command('A');
        motor.advance(2s);
        runOns.push_back(std::abs(motor.positionDegrees() - atStop));
    }
    const auto [least, most] = std::minmax_element(runOns.begin(), runOns.end());
    // 1.5 degrees by default, +-20%.
    EXPECT_GE(*least, 1.5 * 0.8 - exact);
    EXPECT_LE(*most, 1.5 * 1.2 + exact);
    EXPECT_GT(*most - *least, 0.3);
}

TEST(MotorModel, StallHoldsStillWhileDriven) {
    MotorModel motor;
    motor.setStalled(true);
    motor.command('R');
    motor.advance(10s);
    EXPECT_DOUBLE_EQ(motor.positionDegrees(), 180.0);
    EXPECT_FALSE(motor.isTurning());
    EXPECT_EQ(motor.drive(), Drive::right);

    motor.setStalled(false);
    motor.advance(1s);
    EXPECT_NEAR(motor.positionDegrees(), 186.0, exact);
}

TEST(MotorModel, StallEndsACoast) {
    MotorModel motor;
    motor.command('R');
    motor.advance(10s);
    motor.command('A');
    motor.setStalled(true);
    motor.advance(2s);
    EXPECT_NEAR(motor.positionDegrees(), 240.0, exact);
}

// Time cut into small steps moves the rotator exactly as far as one long step.
TEST(MotorModel, PositionDoesNotDependOnStepSize) {
    const std::array<Step, 4> script{{{'R', 3s}, {'A', 300ms}, {'L', 2s}, {'A', 1s}}};
    MotorModel whole;
    MotorModel stepped;
    for (const Step& step : script) {
        whole.command(step.command);
        whole.advance(step.then);
        stepped.command(step.command);
        for (long tick = std::lround(step.then / 1ms); tick > 0; --tick) {
            stepped.advance(1ms);
        }
    }
    EXPECT_NEAR(stepped.positionDegrees(), whole.positionDegrees(), 1e-6);
}

MotorConfig CurveConfig(AdCurve curve) {
    MotorConfig config;
    config.curve = curve;
    return config;
}

class MotorCurve : public testing::TestWithParam<AdCurve> {};

TEST_P(MotorCurve, RisesFromEndToEndInsideTheConverterRange) {
    const MotorModel motor(CurveConfig(GetParam()));
    const MotorConfig& config = motor.config();
    EXPECT_EQ(motor.adAt(config.minDegrees), config.adAtMin);
    EXPECT_EQ(motor.adAt(config.maxDegrees), config.adAtMax);
    int previous = motor.adAt(config.minDegrees);
    for (double degrees = 0.0; degrees <= 360.0; degrees += 0.05) {
        const int ad = motor.adAt(degrees);
        ASSERT_GE(ad, previous) << degrees;
        ASSERT_GE(ad, 0);
        ASSERT_LE(ad, MotorModel::adLimit);
        previous = ad;
    }
    // Beyond the end stops the reading stays at the ends.
    EXPECT_EQ(motor.adAt(-50.0), config.adAtMin);
    EXPECT_EQ(motor.adAt(500.0), config.adAtMax);
}

INSTANTIATE_TEST_SUITE_P(Curves, MotorCurve, testing::Values(AdCurve::linear, AdCurve::bent),
                         [](const testing::TestParamInfo<AdCurve>& info) {
                             return info.param == AdCurve::linear ? "Linear" : "Bent";
                         });

// The calibration the program makes: bearings at a few readings, a polynomial through them.
// Lagrange form through (ad[i], degrees[i]).
double ThroughPoints(const std::vector<double>& ads, const std::vector<double>& degrees,
                     double ad) {
    double sum = 0.0;
    for (std::size_t i = 0; i < ads.size(); ++i) {
        double term = degrees[i];
        for (std::size_t j = 0; j < ads.size(); ++j) {
            if (j != i) {
                term *= (ad - ads[j]) / (ads[i] - ads[j]);
            }
        }
        sum += term;
    }
    return sum;
}

double WorstMiss(const MotorModel& motor, const std::vector<double>& calibrationDegrees) {
    std::vector<double> ads;
    for (const double degrees : calibrationDegrees) {
        ads.push_back(motor.adAt(degrees));
    }
    double worst = 0.0;
    for (double degrees = 0.0; degrees <= 360.0; degrees += 1.0) {
        const double bearing = ThroughPoints(ads, calibrationDegrees, motor.adAt(degrees));
        worst = std::max(worst, std::abs(bearing - degrees));
    }
    return worst;
}

TEST(MotorModel, BentCurveNeedsACubic) {
    const MotorModel bent(CurveConfig(AdCurve::bent));
    EXPECT_GT(WorstMiss(bent, {0.0, 360.0}), 20.0);
    EXPECT_GT(WorstMiss(bent, {0.0, 180.0, 360.0}), 20.0);
    // Within the rounding of the readings (1 AD is at most 0.7 degrees).
    EXPECT_LT(WorstMiss(bent, {0.0, 120.0, 240.0, 360.0}), 1.5);
}

TEST(MotorModel, LinearCurveNeedsOnlyALine) {
    const MotorModel linear(CurveConfig(AdCurve::linear));
    EXPECT_LT(WorstMiss(linear, {0.0, 360.0}), 0.5);
}

struct NoiseCase {
    int noise;
    double degrees;
    int adAtMin;
};

class MotorNoise : public testing::TestWithParam<NoiseCase> {};

TEST_P(MotorNoise, StaysWithinItsSizeAndUsesIt) {
    MotorConfig config;
    config.noiseAd = GetParam().noise;
    config.startDegrees = GetParam().degrees;
    config.adAtMin = GetParam().adAtMin;
    MotorModel motor(config);
    const int exactAd = motor.adAt(motor.positionDegrees());
    const int lowest = std::max(0, exactAd - config.noiseAd);
    const int highest = std::min(MotorModel::adLimit, exactAd + config.noiseAd);
    int seenLow = MotorModel::adLimit;
    int seenHigh = 0;
    for (int reading = 0; reading < 20000; ++reading) {
        const int ad = motor.adValue();
        ASSERT_GE(ad, lowest);
        ASSERT_LE(ad, highest);
        seenLow = std::min(seenLow, ad);
        seenHigh = std::max(seenHigh, ad);
    }
    EXPECT_EQ(seenLow, lowest);
    EXPECT_EQ(seenHigh, highest);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MotorNoise,
                         testing::Values(NoiseCase{0, 180.0, 30}, NoiseCase{1, 180.0, 30},
                                         NoiseCase{5, 90.0, 30}, NoiseCase{40, 300.0, 30},
                                         NoiseCase{10, 0.0, 0}),
                         [](const testing::TestParamInfo<NoiseCase>& info) {
                             return "Noise" + std::to_string(info.param.noise) + "At" +
                                    std::to_string(static_cast<int>(info.param.degrees));
                         });

TEST(MotorModel, NoiseFollowsItsSeed) {
    MotorConfig config;
    config.noiseAd = 20;
    MotorModel first(config);
    MotorModel again(config);
    config.seed += 1;
    MotorModel other(config);
    std::vector<int> firstReadings;
    std::vector<int> againReadings;
    std::vector<int> otherReadings;
    for (int reading = 0; reading < 50; ++reading) {
        firstReadings.push_back(first.adValue());
        againReadings.push_back(again.adValue());
        otherReadings.push_back(other.adValue());
    }
    EXPECT_EQ(firstReadings, againReadings);
    EXPECT_NE(firstReadings, otherReadings);
}

} // namespace
} // namespace quelvo::sim
