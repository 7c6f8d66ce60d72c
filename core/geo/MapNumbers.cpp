#include "geo/MapNumbers.h"

#include "text/TextFormat.h"
#include "text/Texts.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quelvo::geo {

std::string KilometresText(double km) {
    const long long whole = std::llround(km);
    const std::string digits = std::to_string(std::llabs(whole));
    std::string grouped = whole < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return text::FormatText(text::TextId::mapDistance, grouped);
}

std::string DecimalText(double value, int decimals) {
    char text[64];
    const auto written =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    return std::string(text, written.ptr);
}

} // namespace quelvo::geo
