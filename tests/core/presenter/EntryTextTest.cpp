// The blanks taken from around what the operator typed.

#include "presenter/EntryText.h"

#include <gtest/gtest.h>

using quelvo::presenter::TrimmedEntry;

namespace {

struct TrimRow {
    const char* text;
    const char* trimmed;
};

class Trims : public ::testing::TestWithParam<TrimRow> {};

TEST_P(Trims, TakesTheBlanksFromBothEnds) {
    EXPECT_EQ(TrimmedEntry(GetParam().text), GetParam().trimmed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Trims,
    ::testing::Values(TrimRow{"", ""}, TrimRow{" \t ", ""}, TrimRow{"PM95", "PM95"},
                      TrimRow{" 35.68\t", "35.68"}, TrimRow{"\u3000東京\u3000", "東京"},
                      TrimRow{"\u00a0a b\u2003", "a b"}, TrimRow{"a\u3000b", "a\u3000b"},
                      // A character that only shares a lead byte with a space stays.
                      TrimRow{"\u3001", "\u3001"}));

} // namespace
