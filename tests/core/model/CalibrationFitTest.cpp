/*
 * Tests the way from calibration points to a stored equation and back. Points are sorted by AD and
 * corrected across north, then fitted as a line, a parabola and a cubic through normal equations;
 * degrees the points can't determine are filled from the lower one. The resulting coefficient sets
 * are shown as text, turned into bearings, written to the profile and loaded again. The steps are
 * tested one by one first, and the last test runs a realistic curve from fit to bearing, to AD
 * candidates and back to a bearing.
 */
#include "model/CalibrationFit.h"

#include "model/AngleConversion.h"
#include "model/CalibrationRows.h"
#include "model/EquationProfile.h"
#include "model/EquationText.h"
#include "profile/ProfileKeys.h"
#include "tests/support/FakeSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace quelvo::model {
namespace {

using testing::FakeSettings;

// Fills the list from the front and keeps count in step. The vector must fit the fixed array of
// the list, as no bound is checked here.
PointList Points(const std::vector<CalibrationPoint>& points) {
    PointList list;
    for (const CalibrationPoint& point : points) {
        list.points[static_cast<std::size_t>(list.count++)] = point;
    }
    return list;
}

// Takes the first count entries only; the slots behind them are not points and would spoil a
// comparison.
std::vector<CalibrationPoint> Vector(const PointList& list) {
    return {list.points.begin(), list.points.begin() + list.count};
}

// --- Sorting and the north correction -----------------------------------------------------

TEST(SortPointsByAdTest, ResultDependsOnlyOnTheAdValues) {
    std::vector<CalibrationPoint> points{{900, 350}, {100, 0}, {500, 170}, {300, 80}, {700, 260}};
    // next_permutation visits all 120 orders only when it starts from the ascending one; from any
    // other start it would stop early.
    std::sort(points.begin(), points.end(),
              [](const auto& a, const auto& b) { return a.ad < b.ad; });
    const std::vector<CalibrationPoint> sorted = points;
    do {
        PointList list = Points(points);
        SortPointsByAd(list);
        EXPECT_EQ(Vector(list), sorted);
    } while (std::next_permutation(points.begin(), points.end(),
                                   [](const auto& a, const auto& b) { return a.ad < b.ad; }));
}

TEST(SortPointsByAdTest, EqualAdValuesFollowTheExchanges) {
    // (2,a) (1,b) (2,c) (1,d): the exchanges leave b d c a.
    PointList list = Points({{2, 10}, {1, 20}, {2, 30}, {1, 40}});
    SortPointsByAd(list);
    // For equal AD values the order is not the typed one: a stable sort would leave b d a c.
    // Replacing the exchanges with a library sort would therefore change which bearing comes
    // first, and the north correction looks at the bearings in that order.
    EXPECT_EQ(Vector(list), (std::vector<CalibrationPoint>{{1, 20}, {1, 40}, {2, 30}, {2, 10}}));
}

struct UnwrapCase {
    const char* name;
    std::vector<double> bearings;
    // 0 for bearings that rise with AD, 1 for bearings that fall, -1 when neither is chosen and
    // nothing may be shifted.
    int rotateSlant;
    std::vector<double> expected;
};

class UnwrapBearingsTest : public ::testing::TestWithParam<UnwrapCase> {};

TEST_P(UnwrapBearingsTest, ShiftsOnceAcrossNorth) {
    const UnwrapCase& c = GetParam();
    PointList list;
    for (const double bearing : c.bearings) {
        // The AD values 100, 200 and so on are already ascending, which the correction relies on;
        // it compares neighbours and does not sort.
        list.points[static_cast<std::size_t>(list.count)] = {100.0 * (list.count + 1), bearing};
        ++list.count;
    }
    UnwrapBearings(list, c.rotateSlant);
    std::vector<double> bearings;
    for (int i = 0; i < list.count; ++i) {
        bearings.push_back(list.points[static_cast<std::size_t>(i)].bearing);
    }
    EXPECT_EQ(bearings, c.expected);
}

// Two rising points are treated apart from three or more: 350, 10 becomes -10, 10, but 340, 350, 0
// becomes 340, 350, 360. Only the first jump against the course is corrected, by shifting that
// point and all after it by one turn: in 300, 10, 200, 100, 150 the jump is at 10, the rest moves
// up by 360, and the later drop from 560 to 460 stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnwrapBearingsTest,
    ::testing::Values(
        UnwrapCase{"twoRisingFirstMovesDown", {350, 10}, 0, {-10, 10}},
        UnwrapCase{"twoRisingInOrder", {10, 350}, 0, {10, 350}},
        UnwrapCase{"twoRisingEqual", {10, 10}, 0, {10, 10}},
        UnwrapCase{"twoFallingSecondMovesDown", {10, 350}, 1, {10, -10}},
        UnwrapCase{"twoFallingInOrder", {350, 10}, 1, {350, 10}},
        UnwrapCase{"threeRisingLaterMoveUp", {340, 350, 0}, 0, {340, 350, 360}},
        UnwrapCase{"threeFallingLaterMoveDown", {20, 10, 350}, 1, {20, 10, -10}},
        UnwrapCase{"fiveRisingFromTheMiddle", {300, 330, 10, 40, 70}, 0, {300, 330, 370, 400, 430}},
        UnwrapCase{
            "onlyTheFirstTurnIsCorrected", {300, 10, 200, 100, 150}, 0, {300, 370, 560, 460, 510}},
        UnwrapCase{"risingInOrderUnchanged", {0, 90, 180}, 0, {0, 90, 180}},
        UnwrapCase{"fallingInOrderUnchanged", {180, 90, 0}, 1, {180, 90, 0}},
        UnwrapCase{"onePointUnchanged", {350}, 0, {350}},
        UnwrapCase{"noRadioSetLeavesBearings", {340, 350, 0}, -1, {340, 350, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The worked examples ------------------------------------------------------------------

struct WorkedExample {
    const char* name;
    std::vector<CalibrationPoint> points;
    int rotateSlant;
    // The constant term in degrees, which may lie outside the turn: the two-point case through
    // north has -20 and the three-point case 330, because the correction moves different points.
    double a0;
    // The slope in degrees per AD count, negative when the bearing falls as AD rises.
    double a1;
    std::string text;
    std::vector<int> bearings; // at the points' AD values, linear degree
    std::string storedA0;
    std::string storedA1;
};

class WorkedExampleTest : public ::testing::TestWithParam<WorkedExample> {};

// Follows one fit through its three uses: the shown text, the computed bearings and the profile.
// In the falling case the bearings become 20, 10, -10, so the slope is -30/400 = -0.075 and the
// constant 6.667 + 0.075 * 400 = 36.667. At AD 600 the line gives -8.33, which is 351.67 in the
// turn and is shown as 351.
TEST_P(WorkedExampleTest, FitsShowsAndStoresTheLine) {
    const WorkedExample& c = GetParam();
    const CalibrationFit fit = FitCalibrationPoints(Points(c.points), c.rotateSlant);
    ASSERT_TRUE(fit.sets.has_value());
    EXPECT_TRUE(fit.warning.empty());
    EXPECT_NEAR(fit.sets->linear.a0, c.a0, 1e-9);
    EXPECT_NEAR(fit.sets->linear.a1, c.a1, 1e-12);
    EXPECT_EQ(FormatEquationText(linearDegree, *fit.sets), c.text);

    CompensationEquation live;
    live.setAll(*fit.sets);
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        char adText[32];
        // "%g" gives "100" and not "100.000000", the short form a user would type.
        std::snprintf(adText, sizeof adText, "%g", c.points[i].ad);
        EXPECT_EQ(ComputedBearingText(adText, linearDegree, live), std::to_string(c.bearings[i]))
            << "AD " << adText;
    }

    FakeSettings profile;
    ASSERT_TRUE(WriteEquationProfile(*fit.sets, profile));
    EXPECT_EQ(profile.get(profile::keys::equationA0), c.storedA0);
    EXPECT_EQ(profile.get(profile::keys::equationA1), c.storedA1);
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExampleTest,
                         ::testing::Values(WorkedExample{"acrossTheTurn",
                                                         {{100, 0}, {900, 350}},
                                                         0,
                                                         -43.75,
                                                         0.4375,
                                                         "Angle = 0.4375*AD + -43.75",
                                                         {0, 350},
                                                         "-4.375000e+01",
                                                         "4.375000e-01"},
                                           WorkedExample{"twoPointsThroughNorth",
                                                         {{100, 350}, {300, 10}},
                                                         0,
                                                         -20,
                                                         0.1,
                                                         "Angle = 0.1000*AD + -20.00",
                                                         {350, 10},
                                                         "-2.000000e+01",
                                                         "1.000000e-01"},
                                           WorkedExample{"threePointsThroughNorth",
                                                         {{100, 340}, {200, 350}, {300, 0}},
                                                         0,
                                                         330,
                                                         0.1,
                                                         "Angle = 0.1000*AD + 330.00",
                                                         {340, 350, 0},
                                                         "3.300000e+02",
                                                         "1.000000e-01"},
                                           WorkedExample{"fallingVoltage",
                                                         {{200, 20}, {400, 10}, {600, 350}},
                                                         1,
                                                         110.0 / 3,
                                                         -0.075,
                                                         "Angle = -0.0750*AD + 36.67",
                                                         {21, 6, 351},
                                                         "3.666667e+01",
                                                         "-7.500000e-02"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The points have to be in AD order before the north correction: taken as typed, 0, 340, 350 would
// look like a rising course and nothing would be shifted.
TEST(FitCalibrationPointsTest, RowOrderDoesNotMatter) {
    const CalibrationFit inOrder =
        FitCalibrationPoints(Points({{100, 340}, {200, 350}, {300, 0}}), 0);
    const CalibrationFit shuffled =
        FitCalibrationPoints(Points({{300, 0}, {100, 340}, {200, 350}}), 0);
    ASSERT_TRUE(inOrder.sets && shuffled.sets);
    // Exact equality is meant: once sorted, both lists are summed in the same order and round
    // alike in every step.
    EXPECT_EQ(inOrder.sets->linear.a0, shuffled.sets->linear.a0);
    EXPECT_EQ(inOrder.sets->linear.a1, shuffled.sets->linear.a1);
    EXPECT_EQ(inOrder.sets->xx2, shuffled.sets->xx2);
}

// The fraction is dropped, so a bearing a hair under 340 shows 339; rounding would show 340.
TEST(FitCalibrationPointsTest, AComputedBearingIsCutNotRounded) {
    CompensationEquation live;
    CoefficientSets sets;
    sets.linear = {339.99999, 0};
    live.setAll(sets);
    EXPECT_EQ(ComputedBearingText("500", linearDegree, live), "339");
}

TEST(FitCalibrationPointsTest, EmptyAdTextShowsNothingAndOtherDegreesShowZero) {
    CompensationEquation live;
    CoefficientSets sets;
    sets.linear = {10, 0.5};
    live.setAll(sets);
    // An empty text gives no value at all, which differs from "0", the answer for a degree without
    // a coefficient set.
    EXPECT_EQ(ComputedBearingText("", linearDegree, live), std::nullopt);
    EXPECT_EQ(ComputedBearingText("100", 3, live), "0");
    // The number at the start of the text counts and the letters after it are ignored: 10 + 0.5 *
    // 100 = 60.
    EXPECT_EQ(ComputedBearingText("100abc", linearDegree, live), "60");
}

TEST(FitCalibrationPointsTest, AComputedBearingReadsFifteenBytesOfTheAdText) {
    CompensationEquation live;
    CoefficientSets sets;
    // The slope is this steep so that a digit fifteen places behind the point would show in the
    // bearing.
    sets.linear = {10, 1e16};
    live.setAll(sets);
    // "0.0000000000000" counts; the 9 in the seventeenth byte would add 90 degrees.
    EXPECT_EQ(ComputedBearingText("0.000000000000009", linearDegree, live), "10");
}

struct RefusalCase {
    const char* name;
    std::vector<CalibrationPoint> points;
};

class FitRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// What counts is the number of different AD values, not of rows: five rows at AD 7 are refused
// like a single one, because they leave the slope open.
TEST_P(FitRefusalTest, FewerThanTwoAdValuesGiveTheWarningAndNoEquation) {
    const CalibrationFit fit = FitCalibrationPoints(Points(GetParam().points), 0);
    EXPECT_FALSE(fit.sets.has_value());
    EXPECT_EQ(fit.warning, "最低でも２データ入力してください");
}

INSTANTIATE_TEST_SUITE_P(Cases, FitRefusalTest,
                         ::testing::Values(RefusalCase{"none", {}}, RefusalCase{"one", {{500, 90}}},
                                           RefusalCase{"twoAtOneAd", {{500, 90}, {500, 100}}},
                                           RefusalCase{"fiveAtOneAd",
                                                       {{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Degrees the points do not determine ---------------------------------------------------

struct SingularCase {
    const char* name;
    std::vector<CalibrationPoint> points;
    // How many different AD values the points hold. A polynomial needs one more than its degree:
    // two for the line, three for the parabola, four for the cubic.
    int distinct;
};

class UndeterminedDegreeTest : public ::testing::TestWithParam<SingularCase> {};

// A division by a zero pivot would show up as an infinity or a NaN in some coefficient, so the two
// linear ones and both arrays are looked through.
bool AllFinite(const CoefficientSets& sets) {
    bool finite = std::isfinite(sets.linear.a0) && std::isfinite(sets.linear.a1);
    for (const double c : sets.xx2) {
        finite = finite && std::isfinite(c);
    }
    for (const double c : sets.xx3) {
        finite = finite && std::isfinite(c);
    }
    return finite;
}

// The padding works in a chain: with two AD values the parabola is the line plus a zero, and the
// cubic is that parabola plus another zero. With three, only the cubic is padded. With four,
// neither branch applies and just the count and the finite values are checked.
TEST_P(UndeterminedDegreeTest, TakesTheHighestDeterminedDegreePaddedWithZeros) {
    const SingularCase& c = GetParam();
    const CalibrationFit fit = FitCalibrationPoints(Points(c.points), 0);
    ASSERT_TRUE(fit.sets.has_value());
    const CoefficientSets& sets = *fit.sets;
    EXPECT_TRUE(AllFinite(sets));
    // The points are passed unsorted here, so 100, 900, 100 must count as two although the equal
    // values are not neighbours.
    EXPECT_EQ(DistinctAdCount(Points(c.points)), c.distinct);
    if (c.distinct < 3) {
        // Compared exactly, because the lower coefficients are to be taken over as they are and
        // not solved for again.
        EXPECT_EQ(sets.xx2, (QuadraticCoefficients{sets.linear.a0, sets.linear.a1, 0}));
    }
    if (c.distinct < 4) {
        EXPECT_EQ(sets.xx3, (CubicCoefficients{sets.xx2[0], sets.xx2[1], sets.xx2[2], 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndeterminedDegreeTest,
    ::testing::Values(
        SingularCase{"twoPoints", {{100, 0}, {900, 350}}, 2},
        SingularCase{"threePointsTwoAds", {{100, 0}, {900, 350}, {100, 2}}, 2},
        SingularCase{"threePoints", {{100, 0}, {500, 170}, {900, 350}}, 3},
        SingularCase{
            "fivePointsThreeAds", {{100, 0}, {500, 170}, {900, 350}, {500, 172}, {100, 1}}, 3},
        SingularCase{"fourPoints", {{100, 0}, {400, 120}, {700, 250}, {900, 350}}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// With zeros in the high places every degree shows and computes the same line, so choosing a
// higher degree with two points does no harm: 0.4375 * 900 - 43.75 = 350 in each of them.
TEST(UndeterminedDegreeTest, TwoPointsShowTheLineInEveryDegree) {
    const CalibrationFit fit = FitCalibrationPoints(Points({{100, 0}, {900, 350}}), 0);
    ASSERT_TRUE(fit.sets.has_value());
    EXPECT_EQ(FormatEquationText(quadraticDegree, *fit.sets),
              "Angle = 0.000000*AD*AD + 0.4375*AD + -43.75");
    EXPECT_EQ(FormatEquationText(cubicDegree, *fit.sets),
              "Angle = 0.000000e+00*AD*AD*AD + 0.000000*AD*AD + 0.4375*AD + -43.75");
    for (const int degree : {quadraticDegree, cubicDegree}) {
        EXPECT_EQ(AdToBearing(100, degree, *fit.sets), 0);
        EXPECT_EQ(AdToBearing(900, degree, *fit.sets), 350);
    }
}

// The line fit copes with a single AD value on its own, by a flat line at (90 + 100) / 2 = 95; the
// refusal tested above belongs to FitCalibrationPoints.
TEST(FitLinearTest, OneAdValueGivesTheMeanBearing) {
    const LinearCoefficients line = FitLinear(Points({{500, 90}, {500, 100}}));
    EXPECT_EQ(line.a0, 95);
    EXPECT_EQ(line.a1, 0);
}

// --- Exact points are reproduced ---------------------------------------------------------

TEST(FitTest, ExactPolynomialsAreReproduced) {
    // bearing = 10 + 0.2 AD + 1e-4 AD^2 + 5e-8 AD^3, sampled at five AD values.
    const auto cubic = [](double x) { return 10 + 0.2 * x + 1e-4 * x * x + 5e-8 * x * x * x; };
    const auto quadratic = [](double x) { return 10 + 0.2 * x + 1e-4 * x * x; };
    std::vector<CalibrationPoint> cubicPoints;
    std::vector<CalibrationPoint> quadraticPoints;
    // Five samples are more than either curve needs, so this is a real least-squares fit whose
    // remaining error should be zero.
    for (const double ad : {50.0, 250.0, 500.0, 750.0, 1000.0}) {
        cubicPoints.push_back({ad, cubic(ad)});
        quadraticPoints.push_back({ad, quadratic(ad)});
    }
    // The fits are called directly, without the north correction, so the bearing of 360 that the
    // cubic reaches at AD 1000 is used as it is.
    const CubicCoefficients x3 = FitCubic(Points(cubicPoints));
    const QuadraticCoefficients x2 = FitQuadratic(Points(quadraticPoints));
    // The curves are compared by value and not by coefficient, since small errors in the
    // coefficients may offset each other. AD 0 and 1023 lie outside the samples, where such errors
    // grow.
    for (const double ad : {0.0, 123.0, 511.0, 1023.0}) {
        EXPECT_NEAR(x3[0] + x3[1] * ad + x3[2] * ad * ad + x3[3] * ad * ad * ad, cubic(ad), 1e-6);
        EXPECT_NEAR(x2[0] + x2[1] * ad + x2[2] * ad * ad, quadratic(ad), 1e-6);
    }
}

// --- The solver -------------------------------------------------------------------------

NormalEquations System(int n, std::initializer_list<double> elements) {
    // The elements are laid out row by row, n coefficients followed by the right side, so a system
    // of three takes twelve numbers. An empty list leaves the elements at their defaults.
    NormalEquations system;
    system.n = n;
    std::copy(elements.begin(), elements.end(), system.elements.begin());
    return system;
}

TEST(SolveNormalEquationsTest, OrdersRowsBeforeEliminating) {
    // A[0][0] is 0: only the row pre-ordering makes the first pivot usable.
    const auto x = SolveNormalEquations(System(3, {0, 1, 1, 3, 2, 1, 0, 4, 1, 0, 3, 7}));
    ASSERT_TRUE(x.has_value());
    // The rows read y + z = 3, 2x + y = 4 and x + 3z = 7, which x = 10/7, y = 8/7, z = 13/7
    // solves.
    EXPECT_NEAR((*x)[0], 10.0 / 7, 1e-12);
    EXPECT_NEAR((*x)[1], 8.0 / 7, 1e-12);
    EXPECT_NEAR((*x)[2], 13.0 / 7, 1e-12);
}

TEST(SolveNormalEquationsTest, AZeroPivotGivesNothingInsteadOfADivision) {
    // A column of zeros, and a regular matrix whose second pivot becomes 0 because the rows
    // are ordered once, before the elimination.
    EXPECT_FALSE(SolveNormalEquations(System(3, {0, 1, 1, 1, 0, 2, 1, 1, 0, 1, 3, 1})));
    // The system has the solution 0, 1, 0, but subtracting the first row from the second leaves 0,
    // 0, 1, so the second pivot is 0. An exchange of rows during the elimination would find the
    // solution; the solver is expected to return nothing.
    EXPECT_FALSE(SolveNormalEquations(System(3, {1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1})));
    // Five unknowns are one more than the cubic needs, and zero unknowns leave nothing to solve;
    // both must give an empty result.
    EXPECT_FALSE(SolveNormalEquations(System(5, {})));
    EXPECT_FALSE(SolveNormalEquations(System(0, {})));
}

// --- The profile form -------------------------------------------------------------------

TEST(WriteEquationProfileTest, WritesNineKeysInOrder) {
    CoefficientSets sets;
    sets.linear = {-43.75, 0.4375};
    sets.xx2 = {1, 2, 3};
    sets.xx3 = {4, 5, 6, 7};
    FakeSettings profile;
    ASSERT_TRUE(WriteEquationProfile(sets, profile));
    std::vector<std::string> written;
    for (const FakeSettings::Write& write : profile.writes()) {
        EXPECT_EQ(write.section, "EQU");
        written.push_back(write.key + "=" + write.value);
    }
    EXPECT_EQ(written, (std::vector<std::string>{
                           "a0=-4.375000e+01", "a1=4.375000e-01", "xx2[0]=1.000000e+00",
                           "xx2[1]=2.000000e+00", "xx2[2]=3.000000e+00", "xx3[0]=4.000000e+00",
                           "xx3[1]=5.000000e+00", "xx3[2]=6.000000e+00", "xx3[3]=7.000000e+00"}));
}

// The caller learns of a write that did not reach the profile only through the returned false.
TEST(WriteEquationProfileTest, ReportsAFailedWrite) {
    FakeSettings profile;
    profile.failWrites(true);
    EXPECT_FALSE(WriteEquationProfile(CoefficientSets{}, profile));
}

TEST(WriteEquationProfileTest, FormatsLikePrintf) {
    // The fixed seed repeats the same numbers in each run, so a failure can be reproduced.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 6);
    for (int i = 0; i < 2000; ++i) {
        // Spreads the values over both signs and about nineteen powers of ten, so that negative
        // and positive exponents and carries in the last digit all occur.
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        char expected[64];
        std::snprintf(expected, sizeof expected, "%e", value);
        ASSERT_EQ(FormatCoefficient(value), expected);
    }
}

// "%e" keeps one digit before the point and six after it, so storing loses precision once. The
// test bounds that loss and then shows that it doesn't grow.
TEST(WriteEquationProfileTest, LoadingBackKeepsSevenSignificantDigits) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-9, 3);
    const auto draw = [&] { return mantissa(random) * std::pow(10.0, exponent(random)); };
    for (int round = 0; round < 200; ++round) {
        CoefficientSets sets;
        sets.linear = {draw(), draw()};
        for (double& c : sets.xx2) {
            c = draw();
        }
        for (double& c : sets.xx3) {
            c = draw();
        }
        FakeSettings profile;
        ASSERT_TRUE(WriteEquationProfile(sets, profile));
        CompensationEquation loaded;
        LoadCompensationEquation(loaded, profile);
        const CoefficientSets back = loaded.all();
        const auto expectSevenDigits = [](double original, double read) {
            // Half a unit in the sixth decimal is 5e-7 of a mantissa that is at least 1:
            // 1.23456789 is stored as 1.234568, off by about 1.1e-7 against an allowed 6.2e-7.
            EXPECT_LE(std::abs(read - original), 5e-7 * std::abs(original)) << original;
        };
        expectSevenDigits(sets.linear.a0, back.linear.a0);
        expectSevenDigits(sets.linear.a1, back.linear.a1);
        for (std::size_t k = 0; k < 3; ++k) {
            expectSevenDigits(sets.xx2[k], back.xx2[k]);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            expectSevenDigits(sets.xx3[k], back.xx3[k]);
        }
        // The stored text is read back exactly: a second round changes nothing.
        FakeSettings again;
        // Writes the loaded values and not the drawn ones. A double holds seven decimal digits
        // without loss, so the same text must come out; a difference would mean that a calibration
        // drifts with each load and save.
        ASSERT_TRUE(WriteEquationProfile(back, again));
        for (const profile::TextKey& key :
             {profile::keys::equationA0, profile::keys::equationXx2[2],
              profile::keys::equationXx3[3]}) {
            EXPECT_EQ(again.get(key), profile.get(key));
        }
    }
}

// Each place has its own format: the cubic term uses exponents, as -1.25e-8 would vanish in six
// decimals, the square term six decimals, the slope four and the constant two. -20.125 is exact in
// binary, so two decimals is a tie, and the expected text has the even -20.12.
TEST(FormatEquationTextTest, EveryDegreeAndNoDegree) {
    CoefficientSets sets;
    sets.linear = {-43.75, 0.4375};
    sets.xx2 = {-20.125, 0.35, -1.5e-5};
    sets.xx3 = {5, 0.3, 2e-5, -1.25e-8};
    EXPECT_EQ(FormatEquationText(linearDegree, sets), "Angle = 0.4375*AD + -43.75");
    EXPECT_EQ(FormatEquationText(quadraticDegree, sets),
              "Angle = -0.000015*AD*AD + 0.3500*AD + -20.12");
    EXPECT_EQ(FormatEquationText(cubicDegree, sets),
              "Angle = -1.250000e-08*AD*AD*AD + 0.000020*AD*AD + 0.3000*AD + 5.00");
    // Degree 3 names no equation and gives an empty text.
    EXPECT_EQ(FormatEquationText(3, sets), "");
}

// --- Bearing to AD and back, on a realistic calibration ----------------------------------

// A potentiometer that is mildly non-linear over its travel; the rotator's stop lies at
// bearing 180, so the bearings pass north in the middle of the AD range.
double PotBearing(double ad) {
    // x runs from 0 to 1 over the converter's range, so the bearing goes from 180 to 530. The last
    // term is zero at both ends and in the middle and bends the line by at most about 1.2 degrees.
    const double x = ad / 1023;
    return 180 + 350 * x + 25 * x * (1 - x) * (0.5 - x);
}

class RoundTripTest : public ::testing::TestWithParam<int> {};

// Both directions use the same fitted equation, so the distance between the fit and the
// potentiometer does not matter here, and the line has to pass as well as the cubic. A count is
// worth about 0.34 degrees and AdToBearing drops the fraction, so the way back may end one degree
// off.
TEST_P(RoundTripTest, EveryReachableBearingMapsBackWithinOneDegree) {
    const int degree = GetParam();
    PointList list;
    for (const double ad : {40.0, 270.0, 500.0, 760.0, 990.0}) {
        // Rounded to a tenth of a degree and brought into the turn, as readings would be: AD 500
        // gives 351.1 and AD 760 gives 78.9, so the fit has to cross north between them.
        list.points[static_cast<std::size_t>(list.count++)] = {
            ad, std::fmod(std::round(PotBearing(ad) * 10) / 10, 360)};
    }
    const CalibrationFit fit = FitCalibrationPoints(list, 0);
    ASSERT_TRUE(fit.sets.has_value());
    CompensationEquation equation;
    equation.setAll(*fit.sets);
    FakeSettings settings;
    // The search for AD candidates takes the degree and the range from the settings, so the degree
    // set here must be the one passed to AdToBearing below.
    settings.set(profile::keys::degreeSelector, degree);
    settings.set(profile::keys::minAd, "0");
    settings.set(profile::keys::maxAd, "1023");
    for (int bearing = 0; bearing < 360; ++bearing) {
        const AdCandidates found = BearingToAdCandidates(bearing, equation, settings);
        // The pot covers 350 degrees: every bearing away from the stop has a candidate.
        const double turned = std::fmod(bearing - 180 + 360, 360);
        if (turned > 5 && turned < 345) {
            EXPECT_GT(found.count, 0) << "bearing " << bearing;
        }
        // Runs for the bearings near the stop too: they may have no candidate, but one that is
        // found must still lead back.
        for (int i = 0; i < found.count; ++i) {
            const int back =
                AdToBearing(found.values[static_cast<std::size_t>(i)], degree, equation);
            const int apart = std::abs(back - bearing) % 360;
            // The shorter way round counts: for bearing 0 and a result of 359, apart is 359 and
            // the distance is 1.
            EXPECT_LE(std::min(apart, 360 - apart), 1) << "bearing " << bearing << " candidate "
                                                       << found.values[static_cast<std::size_t>(i)];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Degrees, RoundTripTest,
                         ::testing::Values(linearDegree, quadraticDegree, cubicDegree));

} // namespace
} // namespace quelvo::model
