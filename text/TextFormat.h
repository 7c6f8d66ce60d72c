#pragma once
// A text of the table with its printf-style fields filled. Numbers with a decimal point come
// in as "%s", already written with '.' (model/NumberText.h): the process locale may use ','.

#include "text/Texts.h"

#include <cstdio>
#include <string>

namespace quelvo {

template <typename... Fields> std::string FormatText(TextId id, Fields... fields) {
    // Every row of the table is a string literal, so its view ends in a NUL.
    const char* format = Text(id).data();
    const int length = std::snprintf(nullptr, 0, format, fields...);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, fields...);
    return text;
}

} // namespace quelvo
