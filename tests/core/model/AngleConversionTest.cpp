/*
 * Checks the conversion from AD values to bearings, the search for AD values that give a bearing,
 * and the loading of the coefficients both rely on. Tables of named cases pair coefficient sets
 * and a degree selector with the expected result. Forward cases run on plain sets and again
 * through a CompensationEquation, while the inverse search takes its degree and range from fake
 * settings. Coefficients are listed from the constant term upwards, and candidates are compared in
 * the order in which they are found.
 */
#include "model/AngleConversion.h"

#include "model/EquationProfile.h"
#include "profile/ProfileKeys.h"
#include "tests/support/FakeSettings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace quelvo::model {
namespace {

using testing::FakeSettings;

// Only the linear set is filled and the other degrees stay zero, so a conversion that picked the
// wrong degree would give a different result.
CoefficientSets Linear(double a0, double a1) {
    CoefficientSets sets;
    sets.linear = {a0, a1};
    return sets;
}

CoefficientSets Quadratic(QuadraticCoefficients xx2) {
    CoefficientSets sets;
    sets.xx2 = xx2;
    return sets;
}

// --- AD value to bearing -----------------------------------------------------------------

struct ForwardCase {
    const char* name;
    CoefficientSets sets;
    // Values other than the three known degrees are allowed here on purpose; they must give
    // bearing 0.
    int selector;
    double ad;
    int bearing;
};

class AdToBearingTest : public ::testing::TestWithParam<ForwardCase> {};

// Both overloads have to agree, so every case also passes through the shared equation object.
TEST_P(AdToBearingTest, ConvertsWithTheSelectedPolynomial) {
    const ForwardCase& c = GetParam();
    EXPECT_EQ(AdToBearing(c.ad, c.selector, c.sets), c.bearing);
    CompensationEquation shared;
    shared.setAll(c.sets);
    EXPECT_EQ(AdToBearing(c.ad, c.selector, shared), c.bearing);
}

// The fraction is exactly 45/128, so a double holds it without error and AD 256 gives exactly 90.
// AD 1021 gives about 358.95, cut to 358, while AD 1022 gives about 359.30 and already wraps to 0.
constexpr double quarterDegree = 0.3515625; // 360 / 1024

// Raw values reach the wrap unchanged through a constant linear equation.
ForwardCase Raw(const char* name, double raw, int bearing) {
    // The slope is zero, so the AD value 512 has no influence and the polynomial returns raw
    // itself.
    return {name, Linear(raw, 0), linearDegree, 512, bearing};
}

// At AD 100 the degrees give different bearings: 10 + 50 = 60 for the linear one, 20 + 25 + 10 =
// 55 for the quadratic, and 30 + 12.5 + 1 + 0.1 = 43.6, cut to 43, for the cubic.
const CoefficientSets everyDegree = [] {
    CoefficientSets sets;
    sets.linear = {10, 0.5};
    sets.xx2 = {20, 0.25, 0.001};
    sets.xx3 = {30, 0.125, 0.0001, 1e-7};
    return sets;
}();

// Far beyond the range of an int even after one turn is taken off, so the conversion must give 0
// instead of casting it.
constexpr double huge = 1e12;
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A raw value above 359 loses one turn, a negative one gains one, and the result is cut toward
// zero. So 359.5 becomes -0.5 and then 0, and -0.5 becomes 359.5 and then 359. One turn is all
// that is corrected: 720 stays at 360 and -361 at -1. The int limits are tested after the wrap,
// which is why 2147483647 + 360 still gives a bearing.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdToBearingTest,
    ::testing::Values(
        ForwardCase{"ad256", Linear(0, quarterDegree), linearDegree, 256, 90},
        ForwardCase{"ad1023AboveLastDegree", Linear(0, quarterDegree), linearDegree, 1023, 0},
        ForwardCase{"ad1022AboveLastDegree", Linear(0, quarterDegree), linearDegree, 1022, 0},
        ForwardCase{"ad1021", Linear(0, quarterDegree), linearDegree, 1021, 358},
        Raw("raw359", 359.0, 359), Raw("raw359Half", 359.5, 0), Raw("raw360", 360, 0),
        Raw("rawMinusHalf", -0.5, 359), Raw("rawMinusOne", -1, 359), Raw("rawMinus360", -360, 0),
        Raw("rawMinus361OneWrapOnly", -361, -1), Raw("raw720OneWrapOnly", 720, 360),
        Raw("raw339CutNotRounded", 339.99999, 339), Raw("rawSmallNegativeCutTowardZero", -359.5, 0),
        // The polynomial of each degree, at AD 100.
        ForwardCase{"linear", everyDegree, linearDegree, 100, 60},
        ForwardCase{"quadratic", everyDegree, quadraticDegree, 100, 55},
        ForwardCase{"cubic", everyDegree, cubicDegree, 100, 43},
        ForwardCase{"selector3", everyDegree, 3, 100, 0},
        ForwardCase{"selectorMinus1", everyDegree, -1, 100, 0},
        ForwardCase{"allZero", CoefficientSets{}, cubicDegree, 700, 0},
        // A raw value that no int holds gives 0.
        Raw("infinite", inf, 0), Raw("minusInfinite", -inf, 0), Raw("notANumber", nan, 0),
        Raw("hugePositive", huge, 0), Raw("hugeNegative", -huge, 0),
        Raw("largestIntAfterWrap", 2147483647.0 + 360, 2147483647),
        Raw("smallestIntAfterWrap", -2147483648.0 - 360, -2147483648)),
    [](const auto& info) { return std::string(info.param.name); });

// --- Bearing to AD candidates ------------------------------------------------------------

struct Range {
    // The limits are kept as text because the cases also cover how it is parsed: "300ab" counts as
    // 300, and empty limits act as a range from 0 to 0.
    const char* min;
    const char* max;
};

// Builds the three settings that the inverse search reads: the degree and both ends of the AD
// range.
FakeSettings Profile(int selector, Range range) {
    FakeSettings settings;
    settings.set(profile::keys::degreeSelector, selector);
    settings.set(profile::keys::minAd, range.min);
    settings.set(profile::keys::maxAd, range.max);
    return settings;
}

// Runs the search and returns just the places it filled, so callers can compare sizes and values.
// On the way it checks that the places beyond count are still zero.
std::vector<double> Candidates(double bearing, const CoefficientSets& sets,
                               const FakeSettings& settings) {
    CompensationEquation equation;
    equation.setAll(sets);
    const AdCandidates found = BearingToAdCandidates(bearing, equation, settings);
    for (int i = found.count; i < static_cast<int>(found.values.size()); ++i) {
        EXPECT_EQ(found.values[static_cast<std::size_t>(i)], 0.0) << "unused place " << i;
    }
    return {found.values.begin(), found.values.begin() + found.count};
}

struct InverseCase {
    const char* name;
    CoefficientSets sets;
    int selector;
    Range range;
    double bearing;
    // The order counts: candidates are compared place by place, not as a set.
    std::vector<double> expected;
};

class BearingToAdCandidatesTest : public ::testing::TestWithParam<InverseCase> {};

TEST_P(BearingToAdCandidatesTest, FindsTheCandidatesInOrder) {
    const InverseCase& c = GetParam();
    const std::vector<double> found = Candidates(c.bearing, c.sets, Profile(c.selector, c.range));
    // The sizes must match before the loop, which would otherwise read past the end of the shorter
    // list.
    ASSERT_EQ(found.size(), c.expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        // Most expected values come from divisions or square roots, so the last digits may differ
        // from those of the search.
        EXPECT_NEAR(found[i], c.expected[i], 1e-9) << "candidate " << i;
    }
}

// P2(u) = (u - 500)^2 / 1024 with exact binary coefficients: the vertex lies at AD 500.
const CoefficientSets parabola = Quadratic({244.140625, -0.9765625, 0.0009765625});
// The same lowered by 400, so that every target of bearing 100 has two roots.
const CoefficientSets loweredParabola = Quadratic({-155.859375, -0.9765625, 0.0009765625});
// This is the first parabola negated, with its peak of 0 at AD 500. Bearing 260 is met one turn
// lower, at -100: (u - 500)^2 = 102400 gives 500 + 320 and 500 - 320, and the larger root must
// still come first although the leading coefficient is negative.
const CoefficientSets fallingParabola = Quadratic({-244.140625, 0.9765625, -0.0009765625});

// P2(u) = 90 u^2 / 300.7^2: bearing 90 has its larger root at 300.7, bearing 450 at
// 300.7 * sqrt(5).
constexpr double seed = 300.7;
// Without a linear term the roots are the same value with both signs, so a range starting at 0
// leaves one seed per turn.
const QuadraticCoefficients seedParabola{0, 0, 90 / (seed * seed)};

// A cubic of slope s whose P3 meets bearing 90 at AD `at`.
CoefficientSets SeedAndLine(double at, double slope) {
    // The two highest cubic terms are zero, so P3 is a straight line and its error grows by slope
    // for each AD step away from at. With slope 0.01 the whole value nearest to at wins: 320.2
    // gives 320, while 200 and 400 lie outside the window 250..349 and give its ends. With slope
    // 200 a window that does not hold the crossing finds nothing near enough.
    CoefficientSets sets;
    sets.xx2 = seedParabola;
    sets.xx3 = {90 - at * slope, slope, 0, 0};
    return sets;
}

// About 672.39, so the window around its whole part runs from 622 to 721.
const double secondSeed = seed * std::sqrt(5.0);

// A cubic whose quadratic gives no seed at all (a zero set), so that only the cubic's own
// solutions can be found. P3(u) - 90 = (u - 200)(u - 500)(u - 800) / 10^6: three pieces
// each meet bearing 90 once, and P3 stays within 10..186 over 0..1023.
CoefficientSets CubicAlone(CubicCoefficients xx3) {
    // The quadratic set stays zero on purpose. Filling it would give the search seeds, and the
    // cubic's own solutions would no longer be what is tested.
    CoefficientSets sets;
    sets.xx3 = xx3;
    return sets;
}
// The constant is 10 because the product's constant term is -80 and bearing 90 is added to it.
const CoefficientSets threeCrossings = CubicAlone({10, 0.66, -0.0015, 1e-6});

// A bearing may be met on several turns, and each one inside the range counts. For -45 + 0.45 u
// and bearing 10, the targets 10 and 370 give 55 / 0.45 = 122.2 and 415 / 0.45 = 922.2. A range
// reaching down to -1000 adds the target -350 at -677.8. In the loweredParabola case the targets
// 100, 460 and 820 add 40, 400 and 760 over the vertex value of -400 to reach 140, 500 and 860
// under the root.
INSTANTIATE_TEST_SUITE_P(
    Cases, BearingToAdCandidatesTest,
    ::testing::Values(
        InverseCase{
            "linearOneTurn", Linear(0, quarterDegree), linearDegree, {"0", "1023"}, 90, {256}},
        InverseCase{"linearMoreThanOneTurn",
                    Linear(-45, 0.45),
                    linearDegree,
                    {"0", "1023"},
                    10,
                    {55 / 0.45, 415 / 0.45}},
        InverseCase{"linearBelowAndInside",
                    Linear(-45, 0.45),
                    linearDegree,
                    {"-1000", "1023"},
                    10,
                    {-305 / 0.45, 55 / 0.45, 415 / 0.45}},
        InverseCase{"rangeNeverEntered", Linear(0, quarterDegree), linearDegree, {"", ""}, 90, {}},
        InverseCase{"rangeNeverEnteredExactZero", Linear(90, 0.5), linearDegree, {"", ""}, 90, {0}},
        InverseCase{"rangeTextWithJunk",
                    Linear(0, quarterDegree),
                    linearDegree,
                    {"0x", "300ab"},
                    90,
                    {256}},
        InverseCase{
            "rangeInclusive", Linear(0, quarterDegree), linearDegree, {"256", "256"}, 90, {256}},
        InverseCase{"zeroSlope", Linear(90, 0), linearDegree, {"-1e300", "1e300"}, 90, {}},
        InverseCase{"vertexAlone", parabola, quadraticDegree, {"0", "1023"}, 0, {500}},
        InverseCase{"largerRootFirst", parabola, quadraticDegree, {"0", "1023"}, 100, {820, 180}},
        InverseCase{"largerRootFirstFalling",
                    fallingParabola,
                    quadraticDegree,
                    {"0", "1023"},
                    260,
                    {820, 180}},
        InverseCase{"quadraticThreeTurns",
                    loweredParabola,
                    quadraticDegree,
                    {"-2000", "3000"},
                    100,
                    {500 + std::sqrt(140.0 * 1024), 500 - std::sqrt(140.0 * 1024),
                     500 + std::sqrt(500.0 * 1024), 500 - std::sqrt(500.0 * 1024),
                     500 + std::sqrt(860.0 * 1024), 500 - std::sqrt(860.0 * 1024)}},
        // A quadratic without its squared term (stored so by a two-point fit) is the straight
        // line, and a nearly straight one keeps its digits.
        InverseCase{"zeroSquareTerm",
                    Quadratic({0, 0.35, 0}),
                    quadraticDegree,
                    {"0", "1023"},
                    90,
                    {90 / 0.35}},
        InverseCase{"nearlyStraight",
                    Quadratic({-11.25, 0.375, 1e-19}),
                    quadraticDegree,
                    {"0", "1023"},
                    90,
                    {270}},
        InverseCase{"selector3", everyDegree, 3, {"-1e9", "1e9"}, 90, {}},
        // The cubic searches the whole AD values 250..349 around the seed 300.7.
        InverseCase{
            "cubicWindowLowEnd", SeedAndLine(200, 0.01), cubicDegree, {"0", "400"}, 90, {250}},
        InverseCase{
            "cubicWindowHighEnd", SeedAndLine(400, 0.01), cubicDegree, {"0", "400"}, 90, {349}},
        InverseCase{"cubicInside", SeedAndLine(320.2, 0.01), cubicDegree, {"0", "400"}, 90, {320}},
        InverseCase{
            "cubicTieKeepsEarlier", SeedAndLine(320.5, 0.5), cubicDegree, {"0", "400"}, 90, {320}},
        InverseCase{"cubicOneTurnAbove",
                    [] {
                        CoefficientSets sets = SeedAndLine(330, 0.01);
                        // Raising the constant by a whole turn makes P3 reach 450 at AD 330
                        // instead of 90. The search must see that as the same bearing and still
                        // find 330.
                        sets.xx3[0] += 360;
                        return sets;
                    }(),
                    cubicDegree,
                    {"0", "400"},
                    90,
                    {330}},
        // The error starts afresh for each seed, so a worse second window still counts.
        InverseCase{"cubicErrorStartsAfreshForEachSeed",
                    SeedAndLine(330, 0.01),
                    cubicDegree,
                    {"0", "1023"},
                    90,
                    {330, 622}},
        InverseCase{"cubicBestOutsideRangeKeepsSeed",
                    SeedAndLine(400, 0.01),
                    cubicDegree,
                    {"0", "340"},
                    90,
                    {seed}},
        // Both seeds are refined; the second one's window lies at 622..721.
        InverseCase{
            "cubicTwoSeeds", SeedAndLine(640, 0.01), cubicDegree, {"0", "1023"}, 90, {349, 640}},
        // One best value runs on across seeds: a window that finds nothing within the
        // starting error takes the previous result, max for the first seed.
        InverseCase{"cubicSecondSeedTakesFirstResult",
                    SeedAndLine(300, 200),
                    cubicDegree,
                    {"0", "1023"},
                    90,
                    {300, 300}},
        InverseCase{"cubicInfiniteMaxNeverReplacesASeed",
                    SeedAndLine(672, 200),
                    cubicDegree,
                    {"0", "inf"},
                    90,
                    {seed, 672}},
        // Where no seed gives a candidate, the cubic's own solutions, larger first.
        InverseCase{"cubicWithoutSeedsSolvesItself",
                    CubicAlone({0, 0.36, 0, 0}),
                    cubicDegree,
                    {"0", "1023"},
                    90,
                    {250}},
        InverseCase{"cubicWithoutSeedsOnEveryPiece",
                    threeCrossings,
                    cubicDegree,
                    {"0", "1023"},
                    90,
                    {800, 500, 200}},
        InverseCase{"cubicWithoutSeedsInsideTheRangeOnly",
                    threeCrossings,
                    cubicDegree,
                    {"0", "600"},
                    90,
                    {500, 200}},
        InverseCase{"cubicWithoutSeedsOneTurnAbove",
                    CubicAlone({360, 0.36, 0, 0}),
                    cubicDegree,
                    {"0", "1023"},
                    90,
                    {250}},
        InverseCase{
            "cubicWithoutSeedsNotReached", threeCrossings, cubicDegree, {"0", "1023"}, 300, {}},
        // The quadratic's seed lies outside the range, so the search finds nothing there;
        // the cubic meets bearing 90 at 320 inside it.
        InverseCase{"cubicSeedOutsideRange",
                    SeedAndLine(320, 0.01),
                    cubicDegree,
                    {"310", "400"},
                    90,
                    {320}},
        InverseCase{"cubicFirstSeedTakesMax",
                    SeedAndLine(672, 200),
                    cubicDegree,
                    {"0", "1023"},
                    90,
                    {1023, 672}}),
    [](const auto& info) { return std::string(info.param.name); });

// The cubic cases are written for windows around 300 and 672. If seed changes, this test fails
// first and shows that their expected values have to be worked out again.
TEST(BearingToAdCandidatesTest, SecondSeedLiesWhereTheWindowTestsExpect) {
    EXPECT_EQ(std::trunc(secondSeed), 672);
    EXPECT_EQ(std::trunc(seed), 300);
}

TEST(BearingToAdCandidatesTest, ReadsDegreeAndRangeAtEveryCall) {
    FakeSettings settings = Profile(linearDegree, {"0", "1023"});
    CompensationEquation equation;
    equation.setAll(Linear(0, quarterDegree));
    EXPECT_EQ(BearingToAdCandidates(90, equation, settings).count, 1);
    // The only solution is AD 256, so lowering the maximum to 200 must remove it on the very next
    // call, with no reload in between.
    settings.set(profile::keys::maxAd, "200");
    EXPECT_EQ(BearingToAdCandidates(90, equation, settings).count, 0);
    // The full range is restored first, so that the missing candidate below is due to the changed
    // degree alone.
    settings.set(profile::keys::maxAd, "1023");
    settings.set(profile::keys::degreeSelector, quadraticDegree); // no quadratic loaded
    EXPECT_EQ(BearingToAdCandidates(90, equation, settings).count, 0);
}

TEST(BearingToAdCandidatesTest, MissingDegreeMeansQuadratic) {
    FakeSettings settings = Profile(linearDegree, {"0", "1023"});
    // The profile starts out linear and then loses the key. Only the quadratic set is filled, so
    // the roots 820 and 180 can appear only if the missing degree is read as quadratic.
    settings.erase(profile::keys::degreeSelector.section, profile::keys::degreeSelector.key);
    const std::vector<double> found = Candidates(100, parabola, settings);
    EXPECT_EQ(found, (std::vector<double>{820, 180}));
}

// --- Loading ----------------------------------------------------------------------------

TEST(LoadCompensationEquationTest, ParsesEveryCoefficient) {
    FakeSettings settings;
    settings.set(profile::keys::equationA0, "-4.375000e+01");
    // The leading blank must be skipped, and in "2.5junk" below the number before the letters
    // still counts.
    settings.set(profile::keys::equationA1, " 4.375000e-01");
    settings.set(profile::keys::equationXx2[0], "1");
    settings.set(profile::keys::equationXx2[1], "2.5junk");
    settings.set(profile::keys::equationXx2[2], "-3e-4");
    settings.set(profile::keys::equationXx3[0], "4");
    settings.set(profile::keys::equationXx3[1], "5");
    settings.set(profile::keys::equationXx3[2], "6");
    settings.set(profile::keys::equationXx3[3], "1.234567e-07");
    CompensationEquation equation;
    LoadCompensationEquation(equation, settings);
    const CoefficientSets sets = equation.all();
    // Exact comparison works here because -43.75 and 0.4375 are held without rounding in a double.
    EXPECT_EQ(sets.linear.a0, -43.75);
    EXPECT_EQ(sets.linear.a1, 0.4375);
    EXPECT_EQ(sets.xx2, (QuadraticCoefficients{1, 2.5, -3e-4}));
    EXPECT_EQ(sets.xx3, (CubicCoefficients{4, 5, 6, 1.234567e-07}));
}

// Two outcomes are told apart: text without a number leaves the coefficient as it was, while a
// missing key overwrites it with 0. All starting values are non-zero so that the two cannot be
// confused.
TEST(LoadCompensationEquationTest, TextWithoutANumberKeepsTheCoefficient) {
    CompensationEquation equation;
    CoefficientSets before;
    before.linear = {1, 2};
    before.xx2 = {3, 4, 5};
    before.xx3 = {6, 7, 8, 9};
    equation.setAll(before);
    FakeSettings settings;
    settings.set(profile::keys::equationA0, "abc");
    settings.set(profile::keys::equationA1, "");
    settings.set(profile::keys::equationXx2[1], "x1");
    settings.set(profile::keys::equationXx3[3], "10");
    // Missing keys read as "0".
    LoadCompensationEquation(equation, settings);
    const CoefficientSets sets = equation.all();
    EXPECT_EQ(sets.linear.a0, 1);
    EXPECT_EQ(sets.linear.a1, 2);
    // The middle coefficient had the text "x1" and keeps its 4, while its neighbours had no key
    // and became 0.
    EXPECT_EQ(sets.xx2, (QuadraticCoefficients{0, 4, 0}));
    EXPECT_EQ(sets.xx3, (CubicCoefficients{0, 0, 0, 10}));
}

TEST(LoadCompensationEquationTest, EmptyProfileGivesBearingZeroAndNoCandidates) {
    FakeSettings settings;
    CompensationEquation equation;
    // The equation starts with every degree filled, so the zero results below show that loading an
    // empty profile really clears it.
    equation.setAll(everyDegree);
    LoadCompensationEquation(equation, settings);
    // With all coefficients zero, each polynomial is 0 everywhere and never reaches bearing 90 on
    // any turn. The range is made very wide so that an empty result cannot come from its limits.
    for (const int selector : {linearDegree, quadraticDegree, cubicDegree}) {
        EXPECT_EQ(AdToBearing(700, selector, equation), 0);
        settings.set(profile::keys::degreeSelector, selector);
        settings.set(profile::keys::minAd, "-1e9");
        settings.set(profile::keys::maxAd, "1e9");
        EXPECT_EQ(BearingToAdCandidates(90, equation, settings).count, 0);
    }
}

} // namespace
} // namespace quelvo::model
