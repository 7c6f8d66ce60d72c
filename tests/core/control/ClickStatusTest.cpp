// The status box text after a click: bearing and candidates, truncated toward zero.

#include "control/ClickStatus.h"

#include "model/AngleConversion.h"

#include <gtest/gtest.h>
#include <string>

namespace quelvo::control {
namespace {

// Gives FormatClickStatus a bearing with a list of AD candidates and compares the whole returned
// string. With one or two candidates the bearing and each value lose their fraction without
// rounding, so 179.99999924 shows as 179 and -12.9 as -12. With a count of 0, 3 or 6 the expected
// text is empty.
struct StatusRow {
    const char* name;
    double bearing;
    model::AdCandidates candidates;
    std::string text;
};

class ClickStatus : public ::testing::TestWithParam<StatusRow> {};

TEST_P(ClickStatus, FormatsOneOrTwoCandidates) {
    const auto& row = GetParam();
    EXPECT_EQ(FormatClickStatus(row.bearing, row.candidates), row.text);
}

// 1e12 does not fit in a 32-bit int, so its row expects the largest one, 2147483647. For -0.7 the
// text must be 0, without a minus sign.
INSTANTIATE_TEST_SUITE_P(
    Rows, ClickStatus,
    ::testing::Values(
        StatusRow{"RightOfCentre", 90.0, {{256.0}, 1}, "角度:90 AD:256"},
        StatusRow{"TwoCandidates", 10.0, {{122.2, 922.2}, 2}, "角度:10 AD:122,AD:922"},
        StatusRow{"JustUnderWholeDegrees", 179.99999924, {{511.999}, 1}, "角度:179 AD:511"},
        StatusRow{"NearlyFullTurn", 359.427, {{1022.9, 0.5}, 2}, "角度:359 AD:1022,AD:0"},
        StatusRow{"NegativeTowardZero", 0.00000075, {{-0.7, -12.9}, 2}, "角度:0 AD:0,AD:-12"},
        StatusRow{"FarOutHeld", 45.5, {{1e12}, 1}, "角度:45 AD:2147483647"},
        StatusRow{"NoCandidate", 90.0, {{}, 0}, ""},
        StatusRow{"ThreeCandidates", 90.0, {{1.0, 2.0, 3.0}, 3}, ""},
        StatusRow{"SixCandidates", 90.0, {{1, 2, 3, 4, 5, 6}, 6}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quelvo::control
