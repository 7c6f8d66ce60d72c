#pragma once
// Profile texts are UTF-8; a text carried over from a Japanese Windows machine is code page 932.

#include <cstddef>
#include <string>
#include <string_view>

namespace quelvo::profile {

bool IsValidUtf8(std::string_view text);

// Valid UTF-8 is returned as it is; anything else is read as code page 932 (Shift_JIS), and a
// byte that neither encoding accepts becomes U+FFFD, so the result is always valid UTF-8.
std::string ToUtf8(std::string_view text);

// The longest prefix of at most maxBytes that does not split a UTF-8 sequence.
std::string_view CutUtf8(std::string_view text, std::size_t maxBytes);

} // namespace quelvo::profile
