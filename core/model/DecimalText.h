#pragma once
// A plain decimal number as the logging programs write one: an optional sign, digits, and an
// optional point with digits ("55", "-12.5", "0.0"). No exponent, hexadecimal, inf or nan,
// no blanks, whatever the process locale.

#include <optional>
#include <string_view>

namespace quelvo::model {

std::optional<double> ParseDecimal(std::string_view text);

} // namespace quelvo::model
