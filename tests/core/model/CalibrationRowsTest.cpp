/*
 * Runs ReadCalibrationRows over tables of typed texts and checks that it either returns the
 * expected points or stops with the expected warning. Three small builders fill the case record:
 * two fix the AD range at 0 to 1023 and vary the rows, the third fixes two good rows and varies
 * the range. One parameterised test turns a case into field texts, reads them and compares the
 * outcome, so a new rule needs only a new table entry. A separate test covers the cut to 15 bytes
 * on which several of the table cases rest.
 */
#include "model/CalibrationRows.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace quelvo::model {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>; // AD text, bearing text

struct RowsCase {
    const char* name;
    std::string minText;
    std::string maxText;
    Rows rows; // up to five, from the top
    // Views a string literal, which outlives the stored case; a temporary string here would leave
    // it dangling.
    std::string_view warning;
    std::vector<CalibrationPoint> points; // expected when there is no stop
    // Kept apart from the warning because a stop can be silent: a minimum of 1024 returns no
    // points and an empty warning.
    bool stops = false;
};

CalibrationTexts Texts(const RowsCase& c) {
    CalibrationTexts texts;
    texts.minText = c.minText;
    texts.maxText = c.maxText;
    // Rows that a case leaves out keep their default texts. The index is not checked, so a case
    // must not list more rows than the form has.
    for (std::size_t row = 0; row < c.rows.size(); ++row) {
        texts.adTexts[row] = c.rows[row].first;
        texts.bearingTexts[row] = c.rows[row].second;
    }
    return texts;
}

RowsCase Accepts(const char* name, Rows rows, std::vector<CalibrationPoint> points) {
    return {name, "0", "1023", std::move(rows), {}, std::move(points)};
}

RowsCase Refuses(const char* name, Rows rows, std::string_view warning) {
    return {name, "0", "1023", std::move(rows), warning, {}, true};
}

// The two rows stay the same and are expected back even for the range 500 to 500, although 100 and
// 900 lie outside it: the range does not filter points.
RowsCase Range(const char* name, std::string minText, std::string maxText, std::string_view warning,
               bool stops) {
    return {name,
            std::move(minText),
            std::move(maxText),
            {{"100", "10"}, {"900", "350"}},
            warning,
            stops ? std::vector<CalibrationPoint>{}
                  : std::vector<CalibrationPoint>{{100, 10}, {900, 350}},
            stops};
}

class ReadCalibrationRowsTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(ReadCalibrationRowsTest, ReadsPointsOrStops) {
    const RowsCase& c = GetParam();
    const CalibrationReading reading = ReadCalibrationRows(Texts(c));
    EXPECT_EQ(reading.warning, c.warning);
    // Must end the test on a mismatch, since the points are dereferenced below.
    ASSERT_EQ(reading.points.has_value(), !c.stops);
    if (!reading.points) {
        return;
    }
    // An equal count is required before the loop, which indexes the points by the expected list.
    ASSERT_EQ(reading.points->count, static_cast<int>(c.points.size()));
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        EXPECT_EQ(reading.points->points[i].ad, c.points[i].ad) << "point " << i;
        EXPECT_EQ(reading.points->points[i].bearing, c.points[i].bearing) << "point " << i;
    }
}

// Followed by 1024 this makes 19 bytes; the cut leaves only blanks, so the AD reads as 0 instead
// of being refused.
const std::string fifteenBlanks(15, ' ');

// The cases also fix the order of the checks: a minimum of 2000 stops silently before the empty
// maximum is looked at. Limits are compared as whole numbers, so 0.9 against 0 becomes 0 against 0
// and is not reversed. In the last case the maximum loses its 99 to the cut, and 1 against 0 is
// reversed.
INSTANTIATE_TEST_SUITE_P(
    Range, ReadCalibrationRowsTest,
    ::testing::Values(Range("sameMinimumAndMaximum", "500", "500", {}, false),
                      Range("reversed", "600", "500", "最小と最大が逆です", true),
                      Range("minimumEmpty", "", "", "最小値を入力してください", true),
                      Range("maximumEmpty", "0", "", "最大値を入力してください", true),
                      Range("minimum1024", "1024", "1023", {}, true),
                      Range("minimumNegative", "-1", "1023", {}, true),
                      Range("maximum1024", "0", "1024", {}, true),
                      Range("minimumOutsideBeforeEmptyMaximum", "2000", "", {}, true),
                      Range("minimumWithoutNumberIsZero", "abc", "0", {}, false),
                      Range("minimumFraction", "0.9", "0", {}, false),
                      Range("minimumBlankIsNotEmpty", " ", "0", {}, false),
                      // Only the first 15 bytes of a field count.
                      Range("minimumCutToZero", "000000000000000001024", "1023", {}, false),
                      Range("maximumCutToZero", "0", "00000000000000099", {}, false),
                      Range("reversedAfterCut", "1", "00000000000000099", "最小と最大が逆です",
                            true)),
    [](const auto& info) { return std::string(info.param.name); });

// Within a row the AD is checked first, even if its bearing is empty, so 2000 is refused in a row
// that would otherwise be dropped. A bad bearing in row 1 wins over a bad AD in row 2, so rows are
// finished one by one. The row number in a warning counts empty rows too. The upper limits are
// exclusive: 1023.99 and 359.5 pass, 1024 and 360 do not.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadCalibrationRowsTest,
    ::testing::Values(
        Accepts("rowsOneAndFour", {{"100", "0"}, {"", ""}, {"", ""}, {"900", "350"}, {"", ""}},
                {{100, 0}, {900, 350}}),
        Accepts("rowOrderKept", {{"900", "350"}, {"100", "0"}, {"500", "170"}},
                {{900, 350}, {100, 0}, {500, 170}}),
        Accepts("adWithoutBearingDropped", {{"100", "0"}, {"500", ""}, {"900", "350"}},
                {{100, 0}, {900, 350}}),
        Accepts("bearingWithoutAdNotLooked", {{"100", "0"}, {"", "999"}, {"900", "350"}},
                {{100, 0}, {900, 350}}),
        Accepts("fractionBelow1024", {{"1023.99", "0"}}, {{1023.99, 0}}),
        Accepts("bearing359Half", {{"10", "359.5"}}, {{10, 359.5}}),
        Accepts("textWithoutNumberIsZero", {{"abc", "abc"}}, {{0, 0}}),
        Accepts("trailingJunk", {{"12.5V", "90deg"}}, {{12.5, 90}}), Accepts("noRows", {}, {}),
        Accepts("blankAdCutToBlanksIsZero", {{fifteenBlanks + "1024", "5"}}, {{0, 5}}),
        Accepts("bearingCutAfter15Bytes", {{"1", "12.345678901234567"}}, {{1, 12.345678901234}}),
        Refuses("ad1024", {{"1024", "0"}}, "1行目のADの値が不正です"),
        Refuses("adNegative", {{"100", "0"}, {"-1", "0"}}, "2行目のADの値が不正です"),
        Refuses("adNotANumber", {{"100", "0"}, {"", ""}, {"nan", "0"}}, "3行目のADの値が不正です"),
        Refuses("adInfinite", {{"100", "0"}, {"", ""}, {"", ""}, {"inf", "0"}},
                "4行目のADの値が不正です"),
        Refuses("adBeforeItsBearing", {{"1", "1"}, {"", ""}, {"", ""}, {"", ""}, {"2000", ""}},
                "5行目のADの値が不正です"),
        Refuses("bearing360", {{"100", "360"}}, "1行目の角度の値が不正です"),
        Refuses("bearingNegative", {{"100", "0"}, {"200", "-1"}}, "2行目の角度の値が不正です"),
        Refuses("bearingRow3", {{"100", "0"}, {"", ""}, {"300", "1e3"}},
                "3行目の角度の値が不正です"),
        Refuses("bearingRow4", {{"100", "0"}, {"", ""}, {"", ""}, {"1", "400"}},
                "4行目の角度の値が不正です"),
        Refuses("bearingRow5", {{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"1", "-0.5"}},
                "5行目の角度の値が不正です"),
        Refuses("firstFailureWins", {{"100", "360"}, {"1024", "0"}}, "1行目の角度の値が不正です")),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CutFieldTextTest, KeepsFifteenBytes) {
    EXPECT_EQ(CutFieldText("123456789012345678"), "123456789012345");
    EXPECT_EQ(CutFieldText("12345"), "12345");
    EXPECT_EQ(CutFieldText(""), "");
}

} // namespace
} // namespace quelvo::model
