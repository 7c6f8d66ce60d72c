#pragma once
// The park position: [Park] bearing, or, while that key is absent, an older profile's
// [Network] park, so that an operator's earlier setting is kept.

#include <optional>
#include <string_view>

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::station {

// Degrees in 0..360 (exclusive); nothing when no park position is set or the stored text is
// not a bearing.
std::optional<double> ReadParkBearing(const profile::SettingsReader& settings);

// An older profile's [Network] park: whole degrees, 0..359; its default when out of range.
int ReadNetworkParkBearing(const profile::SettingsReader& settings);

// A park bearing as typed: a number in -180..540 with blanks around it, read modulo 360.
std::optional<double> ParkBearingFromText(std::string_view text);

} // namespace quelvo::station
