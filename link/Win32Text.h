#pragma once
// Texts at the Win32 boundary: the core speaks UTF-8, the W functions UTF-16.

#include <string>
#include <string_view>

namespace quelvo {

std::wstring WidenUtf8(std::string_view text);
std::string NarrowToUtf8(std::wstring_view text);
// The system's own sentence for an error code, without its line break.
std::string SystemErrorText(unsigned long code);

} // namespace quelvo
