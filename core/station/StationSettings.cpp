#include "station/StationSettings.h"

#include "geo/MapRadius.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"
#include "text/Texts.h"

#include <cstddef>

namespace quelvo::station {

namespace {

int RadiusOrDefault(const profile::SettingsReader& settings, const profile::IntKey& key) {
    const int value = settings.readInt(key);
    return value >= geo::smallestRadiusKm && value <= geo::largestRadiusKm ? value
                                                                           : key.defaultValue;
}

} // namespace

StationSettings ReadStationSettings(const profile::SettingsReader& settings) {
    StationSettings values;
    values.locator = settings.readText(profile::keys::stationLocator);
    values.latitude = settings.readText(profile::keys::stationLatitude);
    values.longitude = settings.readText(profile::keys::stationLongitude);
    values.name = settings.readText(profile::keys::stationName);
    for (std::size_t i = 0; i < values.maps.size(); ++i) {
        GeneratedMapSettings& map = values.maps[i];
        map.generate = settings.readInt(profile::keys::mapGenerate[i]) != 0;
        map.radiusKm = RadiusOrDefault(settings, profile::keys::mapRadius[i]);
        map.caption = settings.readText(profile::keys::mapCaption[i]);
        map.greyLine = settings.readInt(profile::keys::mapGreyLine[i]) != 0;
    }
    return values;
}

bool WriteStationSettings(profile::SettingsWriter& settings, const StationSettings& values) {
    bool written = settings.writeText(profile::keys::stationLocator, values.locator);
    written = settings.writeText(profile::keys::stationLatitude, values.latitude) && written;
    written = settings.writeText(profile::keys::stationLongitude, values.longitude) && written;
    written = settings.writeText(profile::keys::stationName, values.name) && written;
    for (std::size_t i = 0; i < values.maps.size(); ++i) {
        const GeneratedMapSettings& map = values.maps[i];
        written = settings.writeInt(profile::keys::mapGenerate[i], map.generate ? 1 : 0) && written;
        written = settings.writeInt(profile::keys::mapRadius[i], map.radiusKm) && written;
        written = settings.writeText(profile::keys::mapCaption[i], map.caption) && written;
        written = settings.writeInt(profile::keys::mapGreyLine[i], map.greyLine ? 1 : 0) && written;
    }
    return written;
}

std::array<GeneratedMapSettings, 3> NewStationMaps() {
    return {{
        {true, profile::keys::mapRadius[0].defaultValue,
         std::string(text::Text(text::TextId::newMapCaptionWorld))},
        {true, profile::keys::mapRadius[1].defaultValue,
         std::string(text::Text(text::TextId::newMapCaptionRegion))},
        {true, profile::keys::mapRadius[2].defaultValue,
         std::string(text::Text(text::TextId::newMapCaptionNearby))},
    }};
}

} // namespace quelvo::station
