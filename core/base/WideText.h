#pragma once
// The core's texts are UTF-8; Windows' wide-character calls take UTF-16. The conversion is
// made here, once, where a text crosses into or out of a Win32 call (Windows builds only).

#include <string>
#include <string_view>

namespace quelvo::base {

// An invalid sequence becomes U+FFFD either way.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

} // namespace quelvo::base
