/*
 * Checks ParseReply, which sorts a line into a kind, a text and an AD value, and
 * FormatDirectionText, which builds the direction display from a bearing and such a text. A table
 * covers the kinds and the odd inputs one by one. Separate tests then push line lengths and
 * numbers to their extremes to show that the texts fit the room they are given.
 */
#include "link/ReplyLine.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace quelvo::link {
namespace {

using namespace std::string_literals;

struct ReplyCase {
    const char* name;
    std::string line;
    ReplyKind kind;
    std::string text;
    int adValue;
};

// 101 bytes with the line feed, well over the 63 that a V text may keep.
const std::string longV = "V" + std::string(99, 'v') + "\n";
// A three-byte character across the 63-byte boundary of the R-line field.
const std::string rAcrossBoundary = "R" + std::string(61, 'r') + "\xE3\x81\x82\n";

// An A first and an equals sign third make an AD reply; the second byte is free. AD texts lose the
// line feed but keep a carriage return, while V, R and other texts keep both unless cut. In the R
// line cut at a character, 62 bytes precede a three-byte character, so stopping at 63 would leave
// only its first byte; the text ends at 62 instead. The value is 0 for lines that are not AD
// replies.
const ReplyCase replyCases[] = {
    {"ad_reply", "AD=512\n", ReplyKind::adReply, "AD=512", 512},
    {"carriage_return_stays_in_text", "AD=512\r\n", ReplyKind::adReply, "AD=512\r", 512},
    {"second_byte_not_examined", "AX=7\n", ReplyKind::adReply, "AX=7", 7},
    {"no_digits_give_zero", "AD=x12\n", ReplyKind::adReply, "AD=x12", 0},
    {"empty_value_gives_zero", "AD=\n", ReplyKind::adReply, "AD=", 0},
    {"white_space_and_sign", "AD= \t-12z\n", ReplyKind::adReply, "AD= \t-12z", -12},
    {"plus_and_leading_zeros", "AD=+0033\n", ReplyKind::adReply, "AD=+0033", 33},
    {"no_range_check", "AD=4000\n", ReplyKind::adReply, "AD=4000", 4000},
    {"huge_saturates", "AD=99999999999999999999\n", ReplyKind::adReply, "AD=99999999999999999999",
     INT_MAX},
    {"huge_negative_saturates", "AD=-99999999999999999999\n", ReplyKind::adReply,
     "AD=-99999999999999999999", INT_MIN},
    {"nul_ends_the_value",
     "AD=5\0"s
     "99\n",
     ReplyKind::adReply, "AD=5", 5},
    {"third_byte_not_equals", "ABC=5\n", ReplyKind::other, "ABC=5\n", 0},
    {"a_alone", "A\n", ReplyKind::other, "A\n", 0},
    {"nul_before_the_third_byte", "A\0=5\n"s, ReplyKind::other, "A", 0},
    {"v_line_keeps_line_feed", "V1.00\n", ReplyKind::vLine, "V1.00\n", 0},
    {"r_line_keeps_carriage_return", "R stop\r\n", ReplyKind::rLine, "R stop\r\n", 0},
    {"v_line_cut_to_field", longV, ReplyKind::vLine, longV.substr(0, 63), 0},
    {"r_line_cut_at_character", rAcrossBoundary, ReplyKind::rLine, rAcrossBoundary.substr(0, 62),
     0},
    {"only_line_feed", "\n", ReplyKind::other, "\n", 0},
    {"other_line", "xyz\n", ReplyKind::other, "xyz\n", 0},
    {"lower_case_is_other", "ad=5\n", ReplyKind::other, "ad=5\n", 0},
};

class ParseReplyCases : public testing::TestWithParam<ReplyCase> {};

TEST_P(ParseReplyCases, KindTextAndValue) {
    const ReplyCase& c = GetParam();
    const Reply reply = ParseReply(c.line);
    EXPECT_EQ(reply.kind, c.kind);
    EXPECT_EQ(std::string(reply.text), c.text);
    EXPECT_EQ(reply.adValue, c.adValue);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseReplyCases, testing::ValuesIn(replyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplyLine, TextsFitTheirFields) {
    // Property: whatever the line, V and R texts leave room for the NUL of 64 bytes.
    for (std::size_t length = 1; length <= longestLine; ++length) {
        // 0xC3 opens a two-byte UTF-8 character that is never completed here, so a cut that looks
        // for a character boundary must still stop below the field size.
        const std::string v = "V" + std::string(length - 1, '\xC3') + "\n";
        EXPECT_LT(ParseReply(v).text.size(), vLineFieldSize);
    }
}

TEST(ReplyLine, DirectionTextShowsTheCarriageReturn) {
    DirectionBuffer buffer;
    EXPECT_EQ(FormatDirectionText(87, "AD=512\r", buffer), "direction=87 (AD=512\r)");
}

TEST(ReplyLine, DirectionTextHoldsTheLongestLine) {
    DirectionBuffer buffer;
    // 3 bytes of AD= and 507 digits make 510, the longest line of 511 without its line feed.
    // INT_MIN adds the longest number an int can print, 11 characters, so the whole text is 534
    // bytes.
    const std::string text = "AD=" + std::string(longestLine - 4, '7');
    EXPECT_EQ(FormatDirectionText(INT_MIN, text, buffer),
              "direction=" + std::to_string(INT_MIN) + " (" + text + ")");
}

} // namespace
} // namespace quelvo::link
