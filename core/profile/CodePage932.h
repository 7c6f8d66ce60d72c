#pragma once
// Code page 932 (Shift_JIS as Japanese Windows writes it) to UTF-8, by the system's converter.

#include <string>
#include <string_view>

namespace quelvo::profile {

// U+FFFD in UTF-8: what a byte becomes that no encoding accepts.
inline constexpr std::string_view utf8ReplacementCharacter = "\xEF\xBF\xBD";

// Every character of text read as code page 932; a byte that starts no character of it (a
// lead byte without its trail byte included) becomes U+FFFD and reading goes on after it.
std::string DecodeCodePage932(std::string_view text);

} // namespace quelvo::profile
