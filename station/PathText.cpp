#include "station/PathText.h"

#include <cmath>
#include <cstdio>

namespace quelvo::station {

namespace {

constexpr double fullTurn = 360;

} // namespace

std::string BearingText(double bearing) {
    double tenths = std::round(bearing * 10);
    tenths = std::fmod(tenths, fullTurn * 10);
    if (tenths < 0) {
        tenths += fullTurn * 10;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%.1f°", tenths / 10);
    return text;
}

std::string DistanceText(double km) {
    const std::string digits = std::to_string(std::llround(std::fabs(km)));
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text + " km";
}

} // namespace quelvo::station
