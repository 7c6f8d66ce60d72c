#pragma once
// Fills the printf-style fields of a text from the table ("%d", "%s"), as the platform's own
// formatting does, into UTF-8.

#include <cstdio>
#include <string>
#include <string_view>

namespace quelvo {

// Each argument is an int, a double or a C string, in the order of the format's fields.
template <typename... Args> std::string FormatText(std::string_view format, Args... args) {
    const std::string pattern(format);
    const int length = std::snprintf(nullptr, 0, pattern.c_str(), args...);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern.c_str(), args...);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace quelvo
