#pragma once
// Filling a text's printf-style fields: each "%d" or "%s" takes the next value in order,
// "%%" is a percent sign. Whole numbers are written in the "C" locale's form.

#include "text/Texts.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quelvo::text {

// A field without a value stays as written; values beyond the fields are left out.
std::string FillFields(std::string_view format, std::initializer_list<std::string_view> values);

namespace textFormat {
inline std::string Field(std::integral auto value) {
    return std::to_string(value);
}
inline std::string Field(std::string_view value) {
    return std::string(value);
}
} // namespace textFormat

// The text of `id` with its fields filled, e.g. FormatText(TextId::plotRow, 3).
template <typename... Values> std::string FormatText(TextId id, const Values&... values) {
    return FillFields(Text(id), {std::string_view(textFormat::Field(values))...});
}

} // namespace quelvo::text
