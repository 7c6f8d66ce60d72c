#pragma once
// What the presets dialog edits: the presets and the park bearing as the operator types it.

#include "station/Presets.h"

#include <string>

namespace quelvo::profile {
class SettingsReader;
class SettingsWriter;
} // namespace quelvo::profile

namespace quelvo::presenter {

struct PresetsValues {
    station::Presets presets;
    // Empty: no park position.
    std::string park;
    friend bool operator==(const PresetsValues&, const PresetsValues&) = default;
};

// The park shown is the one in use, an older profile's [Network] park among them.
PresetsValues ReadPresetsValues(const profile::SettingsReader& settings);
// Writes [Park] bearing always, so that the older key no longer stands in. False when the
// profile could not be written.
bool WritePresetsValues(profile::SettingsWriter& settings, const PresetsValues& values);

} // namespace quelvo::presenter
