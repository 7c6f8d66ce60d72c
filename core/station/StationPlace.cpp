#include "station/StationPlace.h"

#include "geo/PlaceText.h"

namespace quelvo::station {

std::optional<StationPlace> FindStationPlace(const StationSettings& settings) {
    if (!settings.latitude.empty() && !settings.longitude.empty()) {
        const geo::ParsedPlace parsed = geo::ParseLatLon(settings.latitude, settings.longitude);
        if (parsed.place) {
            return StationPlace{*parsed.place, {}};
        }
    }
    if (!settings.locator.empty()) {
        const geo::ParsedPlace parsed = geo::ParseLocator(settings.locator);
        if (parsed.place) {
            return StationPlace{*parsed.place, settings.locator};
        }
    }
    return std::nullopt;
}

} // namespace quelvo::station
