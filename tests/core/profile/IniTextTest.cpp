#include "profile/IniText.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace quelvo::profile::ini {
namespace {

using namespace std::string_literals;

struct FindCase {
    const char* name;
    friend void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

class FindValueTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindValueTest, ReadsAsThePlatformDoes) {
    const FindCase& c = GetParam();
    const auto value = FindValue(c.text, c.section, c.key);
    EXPECT_EQ(value ? std::optional<std::string>(*value) : std::nullopt, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindValueTest,
    testing::Values(
        FindCase{"plain", "[S]\nk=v\n", "S", "k", "v"},
        FindCase{"names_ignore_case", "[sEcTiOn]\nKeY=v\n", "SECTION", "key", "v"},
        FindCase{"blanks_around_names_and_values", "  [ S ]  \n \t k \t= \t v w \t\n", "S", "k",
                 "v w"},
        FindCase{"double_quotes_removed_blanks_kept", "[S]\nk=\"  v  \"\n", "S", "k", "  v  "},
        FindCase{"single_quotes_removed", "[S]\nk='v'\n", "S", "k", "v"},
        FindCase{"only_one_pair_removed", "[S]\nk=\"\"v\"\"\n", "S", "k", "\"v\""},
        FindCase{"mismatched_quotes_kept", "[S]\nk=\"v'\n", "S", "k", "\"v'"},
        FindCase{"lone_quote_kept", "[S]\nk=\"\n", "S", "k", "\""},
        FindCase{"empty_value", "[S]\nk=\n", "S", "k", ""},
        FindCase{"equals_in_value", "[S]\nk=a=b\n", "S", "k", "a=b"},
        FindCase{"comment_is_not_a_key", "[S]\n;k=1\n", "S", "k", std::nullopt},
        FindCase{"comment_skipped", "[S]\n ;k=1\nk=2\n", "S", "k", "2"},
        FindCase{"key_before_any_section_ignored", "k=1\n[S]\n", "S", "k", std::nullopt},
        FindCase{"key_before_any_section_does_not_shadow", "k=1\n[S]\nk=2\n", "S", "k", "2"},
        FindCase{"first_duplicate_key_wins", "[S]\nk=1\nk=2\n", "S", "k", "1"},
        FindCase{"first_duplicate_section_wins", "[S]\nk=1\n[T]\nk=3\n[S]\nk=2\n", "S", "k", "1"},
        FindCase{"later_duplicate_section_is_not_seen", "[S]\n[T]\nk=3\n[S]\nk=2\n", "S", "k",
                 std::nullopt},
        FindCase{"other_section", "[T]\nk=1\n", "S", "k", std::nullopt},
        FindCase{"crlf_line_ends", "[S]\r\nk=v\r\n", "S", "k", "v"},
        FindCase{"no_final_line_end", "[S]\nk=v", "S", "k", "v"},
        FindCase{"byte_order_mark", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
        FindCase{"garbage_lines_skipped", "[S]\ngarbage\n=orphan\n\x01\xFF\nk=v\n", "S", "k", "v"},
        FindCase{"text_after_bracket_ignored", "[S] junk\nk=v\n", "S", "k", "v"},
        FindCase{"unclosed_bracket_still_opens_a_section", "[T]\nk=1\n[S\nk=2\n", "S", "k", "2"},
        FindCase{"non_ascii_bytes_match_exactly", "[S]\n\xC3\xA4=1\n", "S", "\xC3\x84",
                 std::nullopt},
        FindCase{"empty_text", "", "S", "k", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    std::string section;
    std::string key;
    std::string value;
    std::string expected;
};

class WithValueTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WithValueTest, EditsOnlyWhatItMust) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(WithValue(c.text, c.section, c.key, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithValueTest,
    testing::Values(
        WriteCase{"creates_the_file_text", "", "S", "k", "v", "[S]\nk=v\n"},
        WriteCase{"replaces_a_value", "[S]\nk=1\n", "S", "k", "2", "[S]\nk=2\n"},
        WriteCase{"replaces_only_the_first_duplicate", "[S]\nk=1\nk=1\n", "S", "k", "2",
                  "[S]\nk=2\nk=1\n"},
        WriteCase{"keeps_the_spelling_and_spacing_of_the_key", "[s]\n  KEY = 1  \n", "S", "key",
                  "2", "[s]\n  KEY = 2\n"},
        WriteCase{"adds_a_key_before_the_blank_lines", "[S]\na=1\n\n[T]\nb=2\n", "S", "k", "v",
                  "[S]\na=1\nk=v\n\n[T]\nb=2\n"},
        WriteCase{"adds_a_section_after_a_blank_line", "[T]\nb=2\n", "S", "k", "v",
                  "[T]\nb=2\n\n[S]\nk=v\n"},
        WriteCase{"ends_an_unfinished_last_line", "[T]\nb=2", "S", "k", "v",
                  "[T]\nb=2\n\n[S]\nk=v\n"},
        WriteCase{"ends_an_unfinished_line_in_the_section", "[S]\na=1", "S", "k", "v",
                  "[S]\na=1\nk=v\n"},
        WriteCase{"fills_an_empty_section", "[S]", "S", "k", "v", "[S]\nk=v\n"},
        WriteCase{"keeps_crlf_when_adding", "[S]\r\na=1\r\n", "S", "k", "v",
                  "[S]\r\na=1\r\nk=v\r\n"},
        WriteCase{"keeps_crlf_when_replacing", "[S]\r\nk=1\r\n", "S", "k", "2", "[S]\r\nk=2\r\n"},
        WriteCase{"keeps_comments_and_unknown_lines",
                  "; top\nstray=1\n[S]\n; note\ngarbage\nk=1\n[U]\nx=y\n", "S", "k", "2",
                  "; top\nstray=1\n[S]\n; note\ngarbage\nk=2\n[U]\nx=y\n"},
        WriteCase{"leaves_a_key_before_any_section", "k=1\n[S]\n", "S", "k", "2",
                  "k=1\n[S]\nk=2\n"},
        WriteCase{"writes_to_the_first_duplicate_section_only", "[S]\na=1\n[T]\n[S]\nk=1\n", "S",
                  "k", "2", "[S]\na=1\nk=2\n[T]\n[S]\nk=1\n"},
        WriteCase{"adds_to_the_first_duplicate_section", "[S]\na=1\n[T]\n[S]\nk=1\n", "S", "z", "3",
                  "[S]\na=1\nz=3\n[T]\n[S]\nk=1\n"},
        WriteCase{"keeps_the_byte_order_mark", "\xEF\xBB\xBF[S]\nk=1\n", "S", "k", "2",
                  "\xEF\xBB\xBF[S]\nk=2\n"},
        WriteCase{"keeps_other_bytes_as_they_are", "[S]\nj=\x93\xFA\0x\nk=1\n"s, "S", "k", "2",
                  "[S]\nj=\x93\xFA\0x\nk=2\n"s},
        WriteCase{"replaces_a_quoted_value", "[S]\nk=\"a b\" \n", "S", "k", "c", "[S]\nk=c\n"},
        WriteCase{"stores_an_empty_value", "[S]\nk=1\n", "S", "k", "", "[S]\nk=\n"},
        WriteCase{"quotes_outer_blanks", "", "S", "k", " a ", "[S]\nk=\" a \"\n"},
        WriteCase{"quotes_outer_quotes", "", "S", "k", "'q'", "[S]\nk=\"'q'\"\n"},
        WriteCase{"trims_the_given_names", "", " S ", " k ", "v", "[S]\nk=v\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
    std::string section;
    std::string key;
    std::string value;
};

class RefusedWriteTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWriteTest, NamesAndValuesThatWouldBreakTheFile) {
    const RefusedCase& c = GetParam();
    EXPECT_EQ(WithValue("[S]\nk=1\n", c.section, c.key, c.value), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedWriteTest,
                         testing::Values(RefusedCase{"empty_section", "", "k", "v"},
                                         RefusedCase{"blank_section", " \t", "k", "v"},
                                         RefusedCase{"empty_key", "S", "", "v"},
                                         RefusedCase{"bracket_in_section", "S]", "k", "v"},
                                         RefusedCase{"line_break_in_section", "S\nk=2", "k", "v"},
                                         RefusedCase{"equals_in_key", "S", "a=b", "v"},
                                         RefusedCase{"key_like_a_section", "S", "[k", "v"},
                                         RefusedCase{"key_like_a_comment", "S", ";k", "v"},
                                         RefusedCase{"line_feed_in_value", "S", "k", "a\n[T]"},
                                         RefusedCase{"carriage_return_in_value", "S", "k", "a\rb"},
                                         RefusedCase{"nul_in_value", "S", "k", "a\0b"s}),
                         [](const auto& info) { return std::string(info.param.name); });

// Any storable value reads back exactly, and no other key changes.
TEST(WithValueProperty, ValuesRoundTripAndLeaveOtherKeysAlone) {
    const std::string base = "; kept\nstray=0\n[S]\na= 1 \nk=old\r\n\n[T]\nk='t'\n[s]\nb=2";
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> byte(1, 255);
    for (int round = 0; round < 2000; ++round) {
        std::string value;
        for (int i = length(random); i > 0; --i) {
            const char c = static_cast<char>(byte(random));
            value.push_back(c == '\n' || c == '\r' ? ' ' : c);
        }
        for (const char* key : {"k", "new"}) {
            const auto text = WithValue(base, "S", key, value);
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(FindValue(*text, "S", key), value);
            EXPECT_EQ(FindValue(*text, "S", "a"), "1");
            // In a later section of the same name: not seen.
            EXPECT_EQ(FindValue(*text, "S", "b"), std::nullopt);
            EXPECT_EQ(FindValue(*text, "T", "k"), "t");
            EXPECT_EQ(FindValue(*text, "S", "stray"), std::nullopt);
        }
    }
}

TEST(SectionEntriesTest, KeysOfTheFirstSectionInFileOrderFirstOccurrenceOnly) {
    const std::string text = "COM9=/dev/x\n[Ports]\nCOM3 = /dev/ttyUSB0\n; gone=1\nnoise\n"
                             "com3=/dev/dup\n[Other]\nCOM4=/dev/no\n[ports]\nCOM1='/dev/a b'\n";
    using Entry = std::pair<std::string_view, std::string_view>;
    EXPECT_EQ(SectionEntries(text, "PORTS"), (std::vector<Entry>{{"COM3", "/dev/ttyUSB0"}}));
    EXPECT_TRUE(SectionEntries(text, "Missing").empty());
}

} // namespace
} // namespace quelvo::profile::ini
