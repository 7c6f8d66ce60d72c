#pragma once
// What a text may hold in each language, for the test of the text table and the tests that
// walk a shell's windows collecting every text an operator or a screen reader meets there.
// English shows no Japanese (kana, ideographs, Japanese punctuation, the full-width forms), but
// for the language menu's own names, which read alike in every language so that an operator
// who does not read the one in use still finds them. A Japanese window shows none of the
// table's English texts that read otherwise in Japanese. Access keys ('&') do not count: a
// screen reader says a caption without them.

#include "text/Texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace quelvo::test {

inline constexpr std::array shownAlikeInEveryLanguage{
    text::TextId::menuLanguage, text::TextId::languageJapanese, text::TextId::languageEnglish};

constexpr bool IsJapanese(char32_t c) {
    struct Range {
        char32_t first;
        char32_t last;
    };
    constexpr std::array<Range, 6> japanese{{
        {0x3000, 0x30FF}, // punctuation, hiragana, katakana
        {0x31F0, 0x31FF}, // small katakana
        {0x3400, 0x4DBF}, // ideographs, extension A
        {0x4E00, 0x9FFF}, // ideographs
        {0xF900, 0xFAFF}, // compatibility ideographs
        {0xFF00, 0xFFEF}, // full-width and half-width forms
    }};
    return std::ranges::any_of(
        japanese, [c](const Range& range) { return c >= range.first && c <= range.last; });
}

// Code units of UTF-16 or UTF-32: every range above lies in the first plane.
template <class Char> bool HasJapanese(std::basic_string_view<Char> text) {
    return std::ranges::any_of(text, [](Char c) { return IsJapanese(static_cast<char32_t>(c)); });
}

// The text as it reads: each single '&' (an access key's mark) dropped, "&&" an ampersand.
inline std::string WithoutAccessKeys(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '&' && ++at == text.size()) {
            break;
        }
        plain += text[at];
    }
    return plain;
}

// A text shown in English, UTF-8, read without its access keys.
inline bool ReadsAlikeInEveryLanguage(std::string_view text) {
    const std::string plain = WithoutAccessKeys(text);
    return std::ranges::any_of(shownAlikeInEveryLanguage, [&](text::TextId id) {
        return plain == WithoutAccessKeys(text::Text(id, text::Language::english));
    });
}

// The English texts, without their access keys, that no Japanese text reads as.
inline std::set<std::string> EnglishOnlyTexts() {
    std::set<std::string> english;
    std::set<std::string> japanese;
    for (std::size_t key = 0; key < static_cast<std::size_t>(text::TextId::count); ++key) {
        const auto id = static_cast<text::TextId>(key);
        japanese.insert(WithoutAccessKeys(text::Text(id, text::Language::japanese)));
        if (text::Text(id, text::Language::english) != text::Text(id, text::Language::japanese)) {
            english.insert(WithoutAccessKeys(text::Text(id, text::Language::english)));
        }
    }
    english.erase("");
    std::erase_if(english, [&](const std::string& text) { return japanese.contains(text); });
    return english;
}

} // namespace quelvo::test
