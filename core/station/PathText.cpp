#include "station/PathText.h"

#include "geo/Locator.h"
#include "model/Bearing.h"
#include "text/TextFormat.h"

#include <cmath>

namespace quelvo::station {

namespace {

constexpr int tenthsPerDegree = 10;
// The locator under the pointer: subsquares, as operators exchange them.
constexpr int pointerLocatorCharacters = 6;

} // namespace

std::string BearingText(double bearing) {
    const long long tenths = model::RoundedBearingSteps(bearing, tenthsPerDegree);
    return text::FormatText(text::TextId::mapBearing,
                            std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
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

std::string PointerText(const geo::PixelPlace& under) {
    return text::FormatText(text::TextId::mapPointer, BearingText(under.bearing),
                            DistanceText(under.distanceKm),
                            geo::LatLonToLocator(under.place, pointerLocatorCharacters));
}

} // namespace quelvo::station
