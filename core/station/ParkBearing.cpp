#include "station/ParkBearing.h"

#include "base/Trim.h"
#include "model/Bearing.h"
#include "model/BearingRange.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"
#include "station/StationLog.h"

#include <charconv>
#include <string>

namespace quelvo::station {

namespace {

// A default no stored text can hold, so that an absent key is told from an empty one.
constexpr std::string_view absent = "\n";

template <typename Key>
std::string ReadOrAbsent(const profile::SettingsReader& settings, const Key& key) {
    return settings.readText(profile::TextKey{key.section, key.key, absent});
}

} // namespace

std::optional<double> ParkBearingFromText(std::string_view text) {
    const std::string_view trimmed = base::Trim(text, base::spaceTabAndLineEnds);
    double value = 0.0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return model::BearingInRange(value);
}

int ReadNetworkParkBearing(const profile::SettingsReader& settings) {
    const int stored = settings.readInt(profile::keys::networkPark);
    return stored >= 0 && stored < model::fullTurn ? stored
                                                   : profile::keys::networkPark.defaultValue;
}

std::optional<double> ReadParkBearing(const profile::SettingsReader& settings) {
    const std::string stored = ReadOrAbsent(settings, profile::keys::parkBearing);
    if (stored == absent) {
        if (ReadOrAbsent(settings, profile::keys::networkPark) == absent) {
            return std::nullopt;
        }
        return ReadNetworkParkBearing(settings);
    }
    if (stored.empty()) {
        return std::nullopt;
    }
    const auto bearing = ParkBearingFromText(stored);
    if (!bearing) {
        base::log::Warning(stationLog)
            << "[Park] bearing=" << stored << " is not a bearing; no park position";
    }
    return bearing;
}

} // namespace quelvo::station
