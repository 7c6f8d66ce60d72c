#include "station/StationSettings.h"

#include "geo/MapRadius.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"
#include "text/Texts.h"

#include <cstddef>

namespace quelvo::station {

namespace {

int RadiusOrDefault(const SettingsReader& settings, const IntKey& key) {
    const int value = settings.readInt(key);
    return value >= geo::smallestRadiusKm && value <= geo::largestRadiusKm ? value
                                                                           : key.defaultValue;
}

} // namespace

StationSettings ReadStationSettings(const SettingsReader& settings) {
    StationSettings values;
    values.locator = settings.readText(keys::stationLocator);
    values.latitude = settings.readText(keys::stationLatitude);
    values.longitude = settings.readText(keys::stationLongitude);
    values.name = settings.readText(keys::stationName);
    for (std::size_t i = 0; i < values.maps.size(); ++i) {
        GeneratedMapSettings& map = values.maps[i];
        map.generate = settings.readInt(keys::mapGenerate[i]) != 0;
        map.radiusKm = RadiusOrDefault(settings, keys::mapRadius[i]);
        map.caption = settings.readText(keys::mapCaption[i]);
    }
    return values;
}

bool WriteStationSettings(SettingsWriter& settings, const StationSettings& values) {
    bool written = settings.writeText(keys::stationLocator, values.locator);
    written = settings.writeText(keys::stationLatitude, values.latitude) && written;
    written = settings.writeText(keys::stationLongitude, values.longitude) && written;
    written = settings.writeText(keys::stationName, values.name) && written;
    for (std::size_t i = 0; i < values.maps.size(); ++i) {
        const GeneratedMapSettings& map = values.maps[i];
        written = settings.writeInt(keys::mapGenerate[i], map.generate ? 1 : 0) && written;
        written = settings.writeInt(keys::mapRadius[i], map.radiusKm) && written;
        written = settings.writeText(keys::mapCaption[i], map.caption) && written;
    }
    return written;
}

std::array<GeneratedMapSettings, 3> NewStationMaps() {
    return {{
        {true, keys::mapRadius[0].defaultValue, std::string(Text(TextId::newMapCaptionWorld))},
        {true, keys::mapRadius[1].defaultValue, std::string(Text(TextId::newMapCaptionRegion))},
        {true, keys::mapRadius[2].defaultValue, std::string(Text(TextId::newMapCaptionNearby))},
    }};
}

} // namespace quelvo::station
