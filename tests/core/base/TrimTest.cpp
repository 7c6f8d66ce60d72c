// The blanks taken from the ends of a text, each set as its callers need it.

#include "base/Trim.h"

#include <gtest/gtest.h>

namespace {

using quelvo::base::Blanks;

struct TrimRow {
    const char* name;
    Blanks blanks;
    std::string_view text;
    std::string_view trimmedStart;
    std::string_view trimmedEnd;
    std::string_view trimmed;
};

class Trims : public ::testing::TestWithParam<TrimRow> {};

TEST_P(Trims, TakeTheirBlanksFromEachEnd) {
    const TrimRow& row = GetParam();
    EXPECT_EQ(quelvo::base::TrimStart(row.text, row.blanks), row.trimmedStart);
    EXPECT_EQ(quelvo::base::TrimEnd(row.text, row.blanks), row.trimmedEnd);
    EXPECT_EQ(quelvo::base::Trim(row.text, row.blanks), row.trimmed);
}

using quelvo::base::cSpaces;
using quelvo::base::spaceAndTab;
using quelvo::base::spaceTabAndLineEnds;
using quelvo::base::typedBlanks;

INSTANTIATE_TEST_SUITE_P(
    Texts, Trims,
    ::testing::Values(
        TrimRow{"empty", spaceAndTab, "", "", "", ""},
        TrimRow{"only_blanks", spaceAndTab, " \t ", "", "", ""},
        TrimRow{"inner_blanks_stay", spaceAndTab, "\t a b ", "a b ", "\t a b", "a b"},
        // An INI line's line end is not one of its blanks.
        TrimRow{"ini_keeps_a_line_end", spaceAndTab, " v\r\n", "v\r\n", " v\r\n", "v\r\n"},
        TrimRow{"xml_takes_line_ends", spaceTabAndLineEnds, "\r\n 12 \n", "12 \n", "\r\n 12", "12"},
        TrimRow{"xml_keeps_a_vertical_tab", spaceTabAndLineEnds, "\v1\f", "\v1\f", "\v1\f",
                "\v1\f"},
        TrimRow{"c_spaces", cSpaces, "\v\f 7\t", "7\t", "\v\f 7", "7"},
        TrimRow{"ascii_takes_no_ideographic_space", cSpaces, "\u3000x", "\u3000x", "\u3000x",
                "\u3000x"},
        TrimRow{"typed_nothing", typedBlanks, "", "", "", ""},
        TrimRow{"typed_only_blanks", typedBlanks, " \t ", "", "", ""},
        TrimRow{"typed_ascii", typedBlanks, " 35.68\t", "35.68\t", " 35.68", "35.68"},
        TrimRow{"typed_locator", typedBlanks, "PM95", "PM95", "PM95", "PM95"},
        TrimRow{"typed_ideographic_spaces", typedBlanks, "\u3000東京\u3000", "東京\u3000",
                "\u3000東京", "東京"},
        TrimRow{"typed_unicode_spaces", typedBlanks, "\u00a0a b\u2003", "a b\u2003", "\u00a0a b",
                "a b"},
        TrimRow{"typed_inner_space_stays", typedBlanks, "a\u3000b", "a\u3000b", "a\u3000b",
                "a\u3000b"},
        // A character that only shares a lead byte with a space stays.
        TrimRow{"typed_shared_lead_byte", typedBlanks, "\u3001", "\u3001", "\u3001", "\u3001"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
