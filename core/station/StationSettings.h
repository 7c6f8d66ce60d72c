#pragma once
// The [Station] and [Map1]..[Map3] settings, read and written through the key table, with the
// map selector's captions that name the generated maps.

#include <array>
#include <string>

namespace quelvo::profile {
class SettingsReader;
class SettingsWriter;
} // namespace quelvo::profile

namespace quelvo::station {

struct GeneratedMapSettings {
    bool generate = false;
    int radiusKm = 0;
    std::string caption;
    bool greyLine = false; // the night side and the grey line drawn over the map
    friend bool operator==(const GeneratedMapSettings&, const GeneratedMapSettings&) = default;
};

struct StationSettings {
    // As stored: empty when unset; the texts are checked where they are used.
    std::string locator;
    std::string latitude;
    std::string longitude;
    std::string name;
    std::array<GeneratedMapSettings, 3> maps;
    friend bool operator==(const StationSettings&, const StationSettings&) = default;
};

// A radius outside 100..20037 km reads as the key's default.
StationSettings ReadStationSettings(const profile::SettingsReader& settings);
// False when the profile could not be written.
bool WriteStationSettings(profile::SettingsWriter& settings, const StationSettings& values);

// What the dialog offers for a station that has none yet: the three maps generated, the whole
// world, a region and the neighbourhood.
std::array<GeneratedMapSettings, 3> NewStationMaps();

} // namespace quelvo::station
