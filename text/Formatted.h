#pragma once
// Fills the "%s" fields of a text from the table with values, in order; "%%" is a percent sign.
// A field without a value stays empty, a value without a field is dropped: a translation may
// leave one out, but never reads past the values given.

#include <initializer_list>
#include <string>
#include <string_view>

namespace quelvo {

std::string Formatted(std::string_view format, std::initializer_list<std::string_view> values);

} // namespace quelvo
