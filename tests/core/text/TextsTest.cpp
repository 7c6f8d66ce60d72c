// The whole text table against what a translation must keep: the program fills a format's
// fields by position, a menu shows its access key from the one single '&', an English window
// shows no Japanese but the language menu's, and a text already free of Japanese is the same
// in every language.

#include "text/Texts.h"

#include "tests/support/LanguageRules.h"

#include <algorithm>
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

// The text without its access key's mark: a Japanese "(&X)", or an English '&' before the
// letter. "&&" stays.
std::string WithoutAccessKey(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, 2) == "(&" && at + 3 < text.size() && text[at + 3] == ')') {
            at += 3;
        } else if (text.substr(at, 2) == "&&") {
            plain += "&&";
            ++at;
        } else if (text[at] != '&') {
            plain += text[at];
        }
    }
    return plain;
}

// The language menu names each language in its own words, so that an operator finds it
// whichever language the program shows.
bool ShownAlikeInEveryLanguage(TextId id) {
    return std::ranges::find(test::shownAlikeInEveryLanguage, id) !=
           test::shownAlikeInEveryLanguage.end();
}

std::string Joined(const std::vector<std::string>& fields) {
    std::string joined;
    for (const std::string& field : fields) {
        joined += joined.empty() ? field : " " + field;
    }
    return "[" + joined + "]";
}

struct Row {
    TextId id;
    std::string_view japanese;
    std::string_view english;
};

// What a rule finds wrong with one row; empty when the row keeps it.
using Rule = std::string (*)(const Row& row);

std::string SameFields(const Row& row) {
    const auto expected = Fields(row.japanese);
    const auto found = Fields(row.english);
    return found == expected ? std::string()
                             : "fields " + Joined(found) + " instead of " + Joined(expected);
}

std::string NoJapaneseInEnglish(const Row& row) {
    const auto points = CodePoints(row.english);
    if (!points) {
        return "not UTF-8";
    }
    if (ShownAlikeInEveryLanguage(row.id)) {
        return {};
    }
    for (const char32_t point : *points) {
        if (test::IsJapanese(point)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point));
            return std::string("Japanese or full-width character ") + code;
        }
    }
    return {};
}

std::string OneAccessKeyInEach(const Row& row) {
    const int inJapanese = AccessKeys(row.japanese);
    const int inEnglish = AccessKeys(row.english);
    if (inJapanese == 0 && inEnglish == 0) {
        return {};
    }
    return inJapanese == 1 && inEnglish == 1
               ? std::string()
               : "access keys: " + std::to_string(inJapanese) + " in Japanese, " +
                     std::to_string(inEnglish) + " in English";
}

// A text with no Japanese in it (a protocol word, a format, a name) is not translated; only
// its access key is marked the English way.
std::string AsciiStaysAsItIs(const Row& row) {
    if (!IsAscii(row.japanese) && !ShownAlikeInEveryLanguage(row.id)) {
        return {};
    }
    return WithoutAccessKey(row.english) == WithoutAccessKey(row.japanese)
               ? std::string()
               : "differs from the Japanese";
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
        const Row row{TextId(key), Text(TextId(key), Language::japanese),
                      Text(TextId(key), Language::english)};
        const std::string fault = GetParam().rule(row);
        EXPECT_TRUE(fault.empty()) << "key " << key << " \"" << row.japanese << "\" / \""
                                   << row.english << "\": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, TextTableTest, testing::ValuesIn(rules),
                         [](const auto& info) { return std::string(info.param.name); });

// Each rule on rows it must refuse and rows it must let pass, so that a rule that finds
// nothing cannot pass for a clean table.
TEST(TextRulesTest, FindTheFaultsTheyAreFor) {
    constexpr TextId any = TextId::plotRow;
    const struct {
        Rule rule;
        Row row;
        bool keeps;
    } cases[] = {
        {SameFields, {any, "%d行目", "Row %d"}, true},
        {SameFields, {any, "100%% %s", "100%% %s"}, true},
        {SameFields, {any, "%d行目", "Row %s"}, false},
        {SameFields, {any, "%s の %d", "%d of %s"}, false},
        {SameFields, {any, "%.1f°", "%f°"}, false},
        {SameFields, {any, "%s (%s)", "%s"}, false},
        {SameFields, {any, "100%%", "100%% %d"}, false},
        {NoJapaneseInEnglish, {any, "", "Δ ⇒ ↓ ° ± ◀ ×"}, true},
        {NoJapaneseInEnglish, {TextId::languageJapanese, "日本語(&J)", "日本語(&J)"}, true},
        {NoJapaneseInEnglish, {any, "", "設定"}, false},
        {NoJapaneseInEnglish, {any, "", "ロケーター"}, false},
        {NoJapaneseInEnglish, {any, "", "「%s」"}, false},
        {NoJapaneseInEnglish, {any, "", "at least ２"}, false},
        {NoJapaneseInEnglish, {any, "", "a\xE3\x80"}, false},
        {NoJapaneseInEnglish, {any, "", "\xC0\xAF"}, false},
        {OneAccessKeyInEach, {any, "校正グラフ(&G)", "Calibration &graph"}, true},
        {OneAccessKeyInEach, {any, "A && B", "A && B"}, true},
        {OneAccessKeyInEach, {any, "校正グラフ(&G)", "Calibration graph"}, false},
        {OneAccessKeyInEach, {any, "校正グラフ(&G)", "&Calibration &graph"}, false},
        {OneAccessKeyInEach, {any, "A && B", "A & B"}, false},
        {AsciiStaysAsItIs, {any, "Stop", "Stop"}, true},
        {AsciiStaysAsItIs, {any, "English(&E)", "&English"}, true},
        {AsciiStaysAsItIs, {any, "設定", "Setup"}, true},
        {AsciiStaysAsItIs, {any, "Stop", "Halt"}, false},
        {AsciiStaysAsItIs, {any, "A && B", "A & B"}, false},
        {AsciiStaysAsItIs, {TextId::menuLanguage, "Language / 言語(&L)", "&Language"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rule(c.row).empty(), c.keeps) << c.row.japanese << " / " << c.row.english;
    }
}

} // namespace
} // namespace quelvo::text
