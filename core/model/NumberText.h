#pragma once
// Numbers typed by the operator or kept in the profile, read the way the C library's atof,
// atoi and sscanf("%lf") read them, but always with '.' as the decimal point whatever the
// process locale is (Qt sets the user's locale at start-up).

#include <optional>
#include <string>
#include <string_view>

namespace quelvo::model {

// The longest numeric prefix after leading blanks (decimal, hexadecimal, inf, nan), or
// nothing when the text does not begin with a number.
std::optional<double> LeadingNumber(std::string_view text);

// atof: a text without a leading number reads as 0.
double TextToDouble(std::string_view text);

// atoi: leading blanks, a sign and decimal digits; 0 without digits. A value outside the
// int range is clamped to it.
int TextToInt(std::string_view text);

// printf's "%.<decimals>f" with '.' as the point, whatever the process locale.
std::string FixedText(double value, int decimals);

} // namespace quelvo::model
