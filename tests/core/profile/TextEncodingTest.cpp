#include "profile/TextEncoding.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>

namespace quelvo::profile {
namespace {

struct Utf8Case {
    const char* name;
    friend void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }
    std::string text;
    bool valid;
};

class IsValidUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(IsValidUtf8Test, FollowsRfc3629) {
    EXPECT_EQ(IsValidUtf8(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, IsValidUtf8Test,
                         testing::Values(Utf8Case{"empty", "", true},
                                         Utf8Case{"ascii", "MAP1", true},
                                         Utf8Case{"japanese", "\xE6\x97\xA5\xE6\x9C\xAC", true},
                                         Utf8Case{"four_bytes", "\xF0\x9F\x98\x80", true},
                                         Utf8Case{"highest", "\xF4\x8F\xBF\xBF", true},
                                         Utf8Case{"overlong", "\xC0\xAF", false},
                                         Utf8Case{"overlong_three", "\xE0\x80\xAF", false},
                                         Utf8Case{"surrogate", "\xED\xA0\x80", false},
                                         Utf8Case{"above_unicode", "\xF4\x90\x80\x80", false},
                                         Utf8Case{"truncated", "\xE6\x97", false},
                                         Utf8Case{"lone_continuation", "\x80", false},
                                         Utf8Case{"shift_jis", "\x93\xFA\x96\x7B", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ConversionCase {
    const char* name;
    friend void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    std::string utf8;
};

class ToUtf8Test : public testing::TestWithParam<ConversionCase> {};

TEST_P(ToUtf8Test, ReadsCodePage932WhenNotUtf8) {
    EXPECT_EQ(ToUtf8(GetParam().text), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToUtf8Test,
    testing::Values(
        ConversionCase{"utf8_unchanged", "\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},
        ConversionCase{"kanji", "\x93\xFA\x96\x7B\x8C\xEA", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        ConversionCase{"ascii_around_kanji",
                       "M\x93\xFA"
                       "1",
                       "M\xE6\x97\xA5"
                       "1"},
        ConversionCase{"half_width_katakana", "\xB1", "\xEF\xBD\xB1"},
        ConversionCase{"windows_circled_digit", "\x87\x40", "\xE2\x91\xA0"},
        ConversionCase{"windows_wave_dash", "\x81\x60", "\xEF\xBD\x9E"},
        ConversionCase{"truncated_pair_marked", "a\x93", "a\xEF\xBF\xBD"},
        ConversionCase{"bad_trail_marks_the_lead", "\x81\x39",
                       "\xEF\xBF\xBD"
                       "9"},
        ConversionCase{"bytes_outside_the_code_page", "\x80\xA0\xFD",
                       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        ConversionCase{"user_defined_area", "\xF0\x40", "\xEE\x80\x80"},
        ConversionCase{"undefined_byte_marked",
                       "a\xFF"
                       "b",
                       "a\xEF\xBF\xBD"
                       "b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToUtf8Property, AlwaysGivesValidUtf8) {
    std::mt19937 random(932);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text.push_back(static_cast<char>(byte(random)));
        }
        EXPECT_TRUE(IsValidUtf8(ToUtf8(text))) << testing::PrintToString(text);
    }
}

struct CutCase {
    const char* name;
    friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
    std::string text;
    std::size_t maxBytes;
    std::string expected;
};

class CutUtf8Test : public testing::TestWithParam<CutCase> {};

TEST_P(CutUtf8Test, NeverSplitsACharacter) {
    EXPECT_EQ(CutUtf8(GetParam().text, GetParam().maxBytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutUtf8Test,
    testing::Values(CutCase{"short_enough", "abc", 3, "abc"}, CutCase{"ascii", "abc", 2, "ab"},
                    CutCase{"at_a_boundary", "\xE6\x97\xA5\xE6\x9C\xAC", 3, "\xE6\x97\xA5"},
                    CutCase{"inside_a_character", "\xE6\x97\xA5\xE6\x9C\xAC", 5, "\xE6\x97\xA5"},
                    CutCase{"inside_the_first", "\xE6\x97\xA5", 2, ""},
                    CutCase{"four_bytes", "a\xF0\x9F\x98\x80", 4, "a"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quelvo::profile
