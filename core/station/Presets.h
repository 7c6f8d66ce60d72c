#pragma once
// The window's presets ([Presets]): up to ten named places, each a bearing in degrees, a
// locator or "lat,lon", and the bearing a preset turns to. A place is turned to by the short
// path from the station.

#include "geo/LatLon.h"
#include "profile/ProfileKeys.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quelvo::profile {
class SettingsReader;
class SettingsWriter;
} // namespace quelvo::profile

namespace quelvo::station {

struct Preset {
    // As stored; a preset without a place is not set.
    std::string name;
    std::string place;
    friend bool operator==(const Preset&, const Preset&) = default;
};

using Presets = std::array<Preset, profile::keys::presetCount>;

Presets ReadPresets(const profile::SettingsReader& settings);
// False when the profile could not be written.
bool WritePresets(profile::SettingsWriter& settings, const Presets& presets);

// True when the preset has a place to turn to.
bool IsSet(const Preset& preset);
// What the menu calls it: its name, or its place when it has none.
std::string PresetLabel(const Preset& preset);

// What a place text names: a bearing outright (a number, 0..360), or a place on the Earth.
struct PresetPlace {
    std::optional<double> bearing;
    std::optional<geo::LatLon> place;
    // Why the text names neither, for the operator.
    std::string error;
};
PresetPlace ParsePresetPlace(std::string_view text);

struct PresetBearing {
    std::optional<double> bearing;
    // Why the preset cannot turn, for the operator: no place, or a place with no station.
    std::string error;
};
// The bearing the preset turns to from the station (nothing when its place is not known).
PresetBearing BearingOfPreset(const Preset& preset, const std::optional<geo::LatLon>& station);

} // namespace quelvo::station
