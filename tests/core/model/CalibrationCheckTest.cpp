/*
 * Checks how a calibration typed as text is judged: the rows are read and fitted, the fit goes
 * into a snapshot together with a degree and an AD range, and the check of that snapshot reports
 * turn-backs, unreachable bearings and the distance of the rows from the curve. The table-driven
 * tests share one helper that takes this whole path, so a change in reading or fitting can move
 * their results too. The last two tests build their input by hand, to pin how texts are read and
 * how findings are worded.
 */
#include "model/CalibrationCheck.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace quelvo::model {

// googletest finds PrintTo by argument-dependent lookup, so this overload and the next have to
// stand in the namespace of the interval types; inside the unnamed namespace below they would not
// be found and failures would print raw bytes.
void PrintTo(const AdInterval& interval, std::ostream* out) {
    *out << "AD " << interval.first << ".." << interval.last;
}

void PrintTo(const BearingInterval& interval, std::ostream* out) {
    *out << interval.first << ".." << interval.last << " degrees";
}

namespace {

// A row as typed: AD text and bearing text, either may be empty.
using TypedRow = std::pair<std::string, std::string>;

// Entry 0 of the list goes into the first row of the dialog. The list must not be longer than the
// text arrays; slots past its end keep their default text.
CalibrationTexts Texts(const std::vector<TypedRow>& rows, double minAd, double maxAd) {
    CalibrationTexts texts;
    texts.minText = std::to_string(minAd);
    texts.maxText = std::to_string(maxAd);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        texts.adTexts[row] = rows[row].first;
        texts.bearingTexts[row] = rows[row].second;
    }
    return texts;
}

// Rows on a curve, as the operator would type them.
std::vector<TypedRow> RowsOn(double (*curve)(double), const std::vector<double>& ads) {
    std::vector<TypedRow> rows;
    for (const double ad : ads) {
        // std::to_string writes six decimals, so the fit sees bearings within half a millionth of
        // a degree of the curve, not exactly on it.
        rows.emplace_back(std::to_string(ad), std::to_string(curve(ad)));
    }
    return rows;
}

// Rising with a bend that turns back between AD 400 and 600 (its slope is (v-400)(v-600)),
// while the rows at 100, 300, 500, 700, 900 still rise.
double SBent(double v) {
    // The five rows come out at about 68.9, 180, 184.4, 188.9 and 300 degrees. Between them the
    // curve falls from 188.9 at AD 400 to 180 at AD 600, which the rows alone do not show.
    return (v * v * v / 3 - 500 * v * v + 240000 * v) / 150000 - 60;
}

// The same bend on a falling course; the last row lies past north.
double SBentFalling(double v) {
    // SBent(v) + 60 runs from about 128.9 to 360 over the rows, so the course falls from 221.1 to
    // -10, and that last row is typed as 350.
    const double bearing = 350 - (SBent(v) + 60);
    return bearing < 0 ? bearing + 360 : bearing;
}

// A parabola that rises up to AD 800 and falls after it.
double TopAt800(double v) {
    // The rows at 0, 400 and 800 give 0, 240 and 320 degrees; three points fix the parabola, so
    // the quadratic fit finds the same top.
    return 0.8 * (v - v * v / 1600);
}

double Half(double v) {
    return v / 2;
}

// The fit a press of 補間計算 makes from the rows, judged with the given degree and range.
CalibrationCheck CheckFit(const std::vector<TypedRow>& rows, int rotateSlant, int degree,
                          double minAd, double maxAd) {
    // The rows are read for the fit with the full range in every case; the range of the case
    // enters only with the snapshot, so a narrow or reversed range can't change the fitted curve.
    // The rows must be readable and hold at least two AD values, since both results are
    // dereferenced.
    const CalibrationReading reading = ReadCalibrationRows(Texts(rows, 0, 1023));
    EXPECT_TRUE(reading.points.has_value());
    const CalibrationFit fit = FitCalibrationPoints(*reading.points, rotateSlant);
    EXPECT_TRUE(fit.sets.has_value());
    return CheckCalibration(MakeCalibrationSnapshot(Texts(rows, minAd, maxAd), degree, *fit.sets));
}

// Exactly 0.35 degrees per count through zero, so AD 1023 gives 358.05.
const std::vector<TypedRow> straight{
    {"100", "35"}, {"300", "105"}, {"500", "175"}, {"700", "245"}, {"900", "315"}};

struct TurnBackCase {
    const char* name;
    std::vector<TypedRow> rows;
    int rotateSlant;
    int degree;
    double minAd;
    double maxAd;
    // Inclusive AD intervals, empty when the curve keeps one direction over the whole range.
    std::vector<AdInterval> expected;
};

void PrintTo(const TurnBackCase& c, std::ostream* out) {
    *out << c.name;
}

class TurnBackTest : public ::testing::TestWithParam<TurnBackCase> {};

TEST_P(TurnBackTest, NamesTheCountsWhereTheCurveRunsAgainstItsCourse) {
    const TurnBackCase& c = GetParam();
    EXPECT_EQ(CheckFit(c.rows, c.rotateSlant, c.degree, c.minAd, c.maxAd).turnBacks, c.expected);
}

const std::vector<double> fiveRows{100, 300, 500, 700, 900};

// The cases around the top work in single counts: at AD 801 the parabola is only 0.0005 degrees
// below its top, and that is already a turn-back. A range of one count has nothing to compare, and
// degree -1 selects no curve, so both report nothing. The straight rows with the cubic show that
// rounding left in the higher coefficients must not count as a bend.
INSTANTIATE_TEST_SUITE_P(
    Fits, TurnBackTest,
    ::testing::Values(
        TurnBackCase{"straight_linear", straight, 0, linearDegree, 0, 1023, {}},
        TurnBackCase{"straight_cubic", straight, 0, cubicDegree, 0, 1023, {}},
        TurnBackCase{
            "s_bent_cubic", RowsOn(SBent, fiveRows), 0, cubicDegree, 0, 1023, {{400, 600}}},
        TurnBackCase{"s_bent_falling_cubic",
                     RowsOn(SBentFalling, fiveRows),
                     1,
                     cubicDegree,
                     0,
                     1023,
                     {{400, 600}}},
        TurnBackCase{"s_bent_range_ends_inside_the_bend",
                     RowsOn(SBent, fiveRows),
                     0,
                     cubicDegree,
                     0,
                     500,
                     {{400, 500}}},
        TurnBackCase{"s_bent_as_a_line", RowsOn(SBent, fiveRows), 0, linearDegree, 0, 1023, {}},
        TurnBackCase{"monotonic_to_the_last_count",
                     RowsOn(TopAt800, {0, 400, 800}),
                     0,
                     quadraticDegree,
                     0,
                     800,
                     {}},
        TurnBackCase{"one_count_past_the_top",
                     RowsOn(TopAt800, {0, 400, 800}),
                     0,
                     quadraticDegree,
                     0,
                     801,
                     {{800, 801}}},
        // A range that starts at the top only falls; one count earlier it first rises.
        TurnBackCase{"starts_at_the_top",
                     RowsOn(TopAt800, {0, 400, 800}),
                     0,
                     quadraticDegree,
                     800,
                     1023,
                     {}},
        TurnBackCase{"starts_one_count_before_the_top",
                     RowsOn(TopAt800, {0, 400, 800}),
                     0,
                     quadraticDegree,
                     799,
                     1023,
                     {{799, 800}}},
        TurnBackCase{"falls_after_the_top",
                     RowsOn(TopAt800, {0, 400, 800}),
                     0,
                     quadraticDegree,
                     0,
                     1023,
                     {{800, 1023}}},
        TurnBackCase{
            "one_count_range", RowsOn(TopAt800, {0, 400, 800}), 0, quadraticDegree, 900, 900, {}},
        TurnBackCase{"no_degree_selected", RowsOn(SBent, fiveRows), 0, -1, 0, 1023, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnreachableCase {
    const char* name;
    std::vector<TypedRow> rows;
    int rotateSlant;
    double minAd;
    double maxAd;
    // Inclusive whole degrees. An interval whose first is greater than its last runs across north:
    // 151..49 stands for 151 to 359 and 0 to 49.
    std::vector<BearingInterval> expected;
};

void PrintTo(const UnreachableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnreachableTest : public ::testing::TestWithParam<UnreachableCase> {};

TEST_P(UnreachableTest, NamesTheBearingsNoCountOfTheRangeReaches) {
    const UnreachableCase& c = GetParam();
    EXPECT_EQ(CheckFit(c.rows, c.rotateSlant, linearDegree, c.minAd, c.maxAd).unreachable,
              c.expected);
}

// Bearing = AD / 2: 359 at AD 718, 360 at AD 720.
const std::vector<TypedRow> half = RowsOn(Half, {0, 512});

// A bearing counts as reached when the curve takes that whole degree within the range. Up to AD
// 717 the half-degree line ends at 358.5, so 359 is missing. The falling line starts at 36.67 and
// ends at -40.06, which is 319.94: 36 and 320 are passed, 37 and 319 are not. A reversed range
// holds no count, so the whole turn is missing.
INSTANTIATE_TEST_SUITE_P(
    Fits, UnreachableTest,
    ::testing::Values(
        UnreachableCase{"touches_359_at_the_range_end", half, 0, 0, 718, {}},
        UnreachableCase{"half_a_degree_short", half, 0, 0, 717, {{359, 359}}},
        UnreachableCase{"past_a_full_turn", half, 0, 0, 720, {}},
        UnreachableCase{"north_missed_at_the_start", half, 0, 2, 718, {{0, 0}}},
        UnreachableCase{"across_north", half, 0, 100, 300, {{151, 49}}},
        UnreachableCase{
            "rows_across_north", {{"100", "350"}, {"300", "10"}}, 0, 0, 1023, {{83, 339}}},
        UnreachableCase{
            "falling", {{"200", "20"}, {"400", "10"}, {"600", "350"}}, 1, 0, 1023, {{37, 319}}},
        UnreachableCase{"range_beyond_the_converter", half, 0, 0, 5000, {}},
        UnreachableCase{"range_reversed", half, 0, 600, 500, {{0, 359}}},
        UnreachableCase{"stops_short_of_359", straight, 0, 0, 1023, {{359, 359}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WildRowCase {
    const char* name;
    std::vector<TypedRow> rows;
    int rotateSlant;
    int degree;
    std::vector<std::pair<int, double>> residuals; // row, degrees
    // 0 when no degree is selected and nothing was measured; otherwise a row number counted from
    // 1.
    int worstRow;
    std::vector<int> wildRows;
};

void PrintTo(const WildRowCase& c, std::ostream* out) {
    *out << c.name;
}

class WildRowTest : public ::testing::TestWithParam<WildRowCase> {};

TEST_P(WildRowTest, MeasuresEveryRowAndNamesThoseFarFromTheCurve) {
    const WildRowCase& c = GetParam();
    const CalibrationCheck check = CheckFit(c.rows, c.rotateSlant, c.degree, 0, 1023);
    // Ends the test on a size mismatch, because the loop below indexes both lists.
    ASSERT_EQ(check.residuals.size(), c.residuals.size());
    for (std::size_t i = 0; i < c.residuals.size(); ++i) {
        EXPECT_EQ(check.residuals[i].row, c.residuals[i].first);
        EXPECT_NEAR(check.residuals[i].degrees, c.residuals[i].second, 1e-6);
    }
    EXPECT_EQ(check.worstRow, c.worstRow);
    std::vector<int> wild;
    for (const RowResidual& residual : check.wildRows) {
        wild.push_back(residual.row);
    }
    EXPECT_EQ(wild, c.wildRows);
}

// The middle row 20 degrees off a straight set: the line moves up by a fifth of it.
const std::vector<TypedRow> oneWild{
    {"100", "35"}, {"300", "105"}, {"500", "195"}, {"700", "245"}, {"900", "315"}};

// A residual is the typed bearing minus the curve. With rows 1, 3 and 5 complete the line has
// slope 0.4 and passes 111.67 at AD 300, so row 3 lies at 105 - 111.67 = -6.67; rows 2 and 4 lack
// one text and are skipped, but the numbering keeps their places. Only more than five degrees is
// wild, in either direction. The limit cases use AD 0, 128 and 256 so that a slope such as 15/256
// is exact in binary.
INSTANTIATE_TEST_SUITE_P(
    Fits, WildRowTest,
    ::testing::Values(
        WildRowCase{
            "small_scatter",
            {{"100", "35"}, {"300", "105"}, {"500", "175.5"}, {"700", "245"}, {"900", "315"}},
            0,
            linearDegree,
            {{1, -0.1}, {2, -0.1}, {3, 0.4}, {4, -0.1}, {5, -0.1}},
            3,
            {}},
        WildRowCase{"one_wild_row",
                    oneWild,
                    0,
                    linearDegree,
                    {{1, -4}, {2, -4}, {3, 16}, {4, -4}, {5, -4}},
                    3,
                    {3}},
        WildRowCase{"rows_numbered_as_on_the_dialog",
                    {{"100", "35"}, {"", "999"}, {"300", "105"}, {"500", ""}, {"500", "195"}},
                    0,
                    linearDegree,
                    {{1, 10.0 / 3}, {3, -20.0 / 3}, {5, 10.0 / 3}},
                    3,
                    {3}},
        WildRowCase{"measured_the_short_way_round_north",
                    {{"100", "350"}, {"300", "10"}},
                    0,
                    linearDegree,
                    {{1, 0}, {2, 0}},
                    1,
                    {}},
        WildRowCase{"five_degrees_is_not_wild",
                    {{"0", "0"}, {"128", "15"}, {"256", "15"}},
                    0,
                    linearDegree,
                    {{1, -2.5}, {2, 5}, {3, -2.5}},
                    2,
                    {}},
        WildRowCase{"just_over_five_is_wild",
                    {{"0", "0"}, {"128", "15.3"}, {"256", "15.3"}},
                    0,
                    linearDegree,
                    {{1, -2.55}, {2, 5.1}, {3, -2.55}},
                    2,
                    {2}},
        WildRowCase{"no_degree_selected", oneWild, 0, -1, {}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The range texts are read leniently: leading blanks and trailing letters are ignored, and a text
// without a number counts as 0.
TEST(CalibrationSnapshotTest, TakesTheRangeAsTheGoToReadsItAndRefusedRowsAsNone) {
    CalibrationTexts texts = Texts({{"100", "0"}, {"900", "350"}}, 0, 0);
    texts.minText = " 12.5abc";
    texts.maxText = "x";
    const CalibrationSnapshot read = MakeCalibrationSnapshot(texts, quadraticDegree, {});
    EXPECT_EQ(read.minAd, 12.5);
    EXPECT_EQ(read.maxAd, 0);
    EXPECT_EQ(read.degree, quadraticDegree);
    EXPECT_EQ(read.rows, (std::vector<CalibrationRow>{{1, 100, 0}, {2, 900, 350}}));

    // A bearing of 360 is refused, and one refused row empties the whole list, including the good
    // row at AD 100.
    texts.bearingTexts[1] = "360";
    EXPECT_TRUE(MakeCalibrationSnapshot(texts, quadraticDegree, {}).rows.empty());
}

// An interval of one degree is written as a single bearing, and a row's distance loses its sign
// and keeps one decimal, so -16.04 reads 16.0.
TEST(CalibrationWarningTextTest, LinesNameIntervalsAndRows) {
    CalibrationCheck check;
    check.turnBacks = {{400, 600}};
    check.unreachable = {{359, 359}, {151, 49}};
    check.wildRows = {{3, -16.04}};
    const std::vector<std::string> fitLines{
        "選択した補間式がAD 400～600 で折り返しています",
        "方位 359° には使用範囲のどのAD値でも届きません(クリックしても停止するだけです)",
        "方位 151°～49° には使用範囲のどのAD値でも届きません(クリックしても停止するだけです)",
    };
    std::vector<std::string> all = fitLines;
    all.push_back("3行目が補間式から 16.0° 離れています");
    EXPECT_EQ(CalibrationWarningLines(check), all);
    // The fit message joins the turn-back and bearing lines but leaves out the wild rows, so it
    // can be empty while the list of lines is not, as the checks after the clearing show.
    EXPECT_EQ(FitWarningMessage(check), fitLines[0] + "\n" + fitLines[1] + "\n" + fitLines[2]);

    check.turnBacks.clear();
    check.unreachable.clear();
    EXPECT_EQ(FitWarningMessage(check), "");
    EXPECT_EQ(CalibrationWarningLines(check).size(), 1u);
}

} // namespace
} // namespace quelvo::model
