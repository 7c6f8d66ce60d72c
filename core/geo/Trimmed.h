#pragma once
// The text without the blanks an operator leaves around what is typed.

#include <string_view>

namespace quelvo::geo {

inline std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace quelvo::geo
