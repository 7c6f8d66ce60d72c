// The whole text table against what a translation must keep: the program fills a format's
// fields by position, a menu shows its access key from the one single '&', an English window
// shows no Japanese, and a text already free of Japanese is the same in every language.

#include "text/Texts.h"

#include <cstddef>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvo::text {
namespace {

// The printf conversions of a text in order, as written ("%d", "%.1f"); "%%" is none.
std::vector<std::string> Fields(std::string_view text) {
    std::vector<std::string> fields;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at)) {
        if (text.substr(at, 2) == "%%") {
            at += 2;
            continue;
        }
        const std::size_t conversion = text.find_first_not_of("-+ #0123456789.*hlLjzt", at + 1);
        const std::size_t end = conversion == std::string_view::npos ? text.size() : conversion + 1;
        fields.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return fields;
}

// The code points of UTF-8 text; nothing when it is not well formed.
std::optional<std::u32string> CodePoints(std::string_view text) {
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if ((lead >= 0x80 && lead < 0xC0) || lead > 0xF4 || at + length > text.size()) {
            return std::nullopt;
        }
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            point = point << 6 | (next & 0x3F);
        }
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return std::nullopt;
        }
        decoded += point;
        at += length;
    }
    return decoded;
}

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Ideographs, kana, Japanese punctuation and the full-width forms.
constexpr CodeRange japaneseRanges[] = {
    {0x3000, 0x30FF}, {0x31F0, 0x31FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xFF00, 0xFFEF},
};

// The access keys a text marks: each '&' that is not half of "&&", a literal ampersand.
int AccessKeys(std::string_view text) {
    int keys = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '&') {
            continue;
        }
        if (at + 1 < text.size() && text[at + 1] == '&') {
            ++at;
        } else {
            ++keys;
        }
    }
    return keys;
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::string Joined(const std::vector<std::string>& fields) {
    std::string joined;
    for (const std::string& field : fields) {
        joined += joined.empty() ? field : " " + field;
    }
    return "[" + joined + "]";
}

// What a rule finds wrong with one row's texts; empty when the row keeps it.
using Rule = std::string (*)(std::string_view japanese, std::string_view english);

std::string SameFields(std::string_view japanese, std::string_view english) {
    const auto expected = Fields(japanese);
    const auto found = Fields(english);
    return found == expected ? std::string()
                             : "fields " + Joined(found) + " instead of " + Joined(expected);
}

std::string NoJapaneseInEnglish(std::string_view, std::string_view english) {
    const auto points = CodePoints(english);
    if (!points) {
        return "not UTF-8";
    }
    for (const char32_t point : *points) {
        for (const CodeRange& range : japaneseRanges) {
            if (point >= range.first && point <= range.last) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point));
                return std::string("Japanese or full-width character ") + code;
            }
        }
    }
    return {};
}

std::string OneAccessKeyInEach(std::string_view japanese, std::string_view english) {
    const int inJapanese = AccessKeys(japanese);
    const int inEnglish = AccessKeys(english);
    if (inJapanese == 0 && inEnglish == 0) {
        return {};
    }
    return inJapanese == 1 && inEnglish == 1
               ? std::string()
               : "access keys: " + std::to_string(inJapanese) + " in Japanese, " +
                     std::to_string(inEnglish) + " in English";
}

std::string AsciiStaysAsItIs(std::string_view japanese, std::string_view english) {
    return !IsAscii(japanese) || english == japanese ? std::string() : "differs from the ASCII";
}

struct NamedRule {
    const char* name;
    Rule rule;
};

constexpr NamedRule rules[] = {
    {"SameFields", SameFields},
    {"NoJapaneseInEnglish", NoJapaneseInEnglish},
    {"OneAccessKeyInEach", OneAccessKeyInEach},
    {"AsciiStaysAsItIs", AsciiStaysAsItIs},
};

class TextTableTest : public testing::TestWithParam<NamedRule> {};

TEST_P(TextTableTest, EveryRowKeepsTheRule) {
    for (int key = 0; key < static_cast<int>(TextId::count); ++key) {
        const std::string_view japanese = Text(TextId(key), Language::japanese);
        const std::string_view english = Text(TextId(key), Language::english);
        const std::string fault = GetParam().rule(japanese, english);
        EXPECT_TRUE(fault.empty())
            << "key " << key << " \"" << japanese << "\" / \"" << english << "\": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, TextTableTest, testing::ValuesIn(rules),
                         [](const auto& info) { return std::string(info.param.name); });

// Each rule on rows it must refuse and rows it must let pass, so that a rule that finds
// nothing cannot pass for a clean table.
TEST(TextRulesTest, FindTheFaultsTheyAreFor) {
    const struct {
        Rule rule;
        const char* japanese;
        const char* english;
        bool keeps;
    } cases[] = {
        {SameFields, "%d行目", "Row %d", true},
        {SameFields, "100%% %s", "100%% %s", true},
        {SameFields, "%d行目", "Row %s", false},
        {SameFields, "%s の %d", "%d of %s", false},
        {SameFields, "%.1f°", "%f°", false},
        {SameFields, "%s (%s)", "%s", false},
        {SameFields, "100%%", "100%% %d", false},
        {NoJapaneseInEnglish, "", "Δ ⇒ ↓ ° ± ◀ ×", true},
        {NoJapaneseInEnglish, "", "設定", false},
        {NoJapaneseInEnglish, "", "ロケーター", false},
        {NoJapaneseInEnglish, "", "「%s」", false},
        {NoJapaneseInEnglish, "", "at least ２", false},
        {NoJapaneseInEnglish, "", "a\xE3\x80", false},
        {NoJapaneseInEnglish, "", "\xC0\xAF", false},
        {OneAccessKeyInEach, "校正グラフ(&G)", "Calibration &graph", true},
        {OneAccessKeyInEach, "A && B", "A && B", true},
        {OneAccessKeyInEach, "校正グラフ(&G)", "Calibration graph", false},
        {OneAccessKeyInEach, "校正グラフ(&G)", "&Calibration &graph", false},
        {OneAccessKeyInEach, "A && B", "A & B", false},
        {AsciiStaysAsItIs, "Stop", "Stop", true},
        {AsciiStaysAsItIs, "設定", "Setup", true},
        {AsciiStaysAsItIs, "Stop", "Halt", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rule(c.japanese, c.english).empty(), c.keeps)
            << c.japanese << " / " << c.english;
    }
}

} // namespace
} // namespace quelvo::text
