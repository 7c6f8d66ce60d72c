#pragma once
// What a text shown in another language than Japanese must not hold, and the texts that may:
// the language menu names each language in its own words, so that an operator finds it
// whichever language the program shows.

#include "text/TextId.h"

#include <algorithm>
#include <array>

namespace quelvo::test {

// Kana, ideographs, Japanese punctuation and the full-width forms.
constexpr bool IsJapaneseCharacter(char32_t point) {
    struct CodeRange {
        char32_t first;
        char32_t last;
    };
    constexpr CodeRange japanese[] = {
        {0x3000, 0x30FF}, {0x31F0, 0x31FF}, {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF},
    };
    return std::ranges::any_of(japanese, [point](const CodeRange& range) {
        return point >= range.first && point <= range.last;
    });
}

inline constexpr std::array<text::TextId, 3> shownAlikeInEveryLanguage{
    text::TextId::menuLanguage, text::TextId::languageJapanese, text::TextId::languageEnglish};

constexpr bool ShownAlikeInEveryLanguage(text::TextId id) {
    return std::ranges::find(shownAlikeInEveryLanguage, id) != shownAlikeInEveryLanguage.end();
}

} // namespace quelvo::test
