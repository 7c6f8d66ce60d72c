#include "presenter/station/PresetsValues.h"

#include "base/Trim.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"
#include "station/ParkBearing.h"

#include <array>
#include <charconv>

namespace quelvo::presenter {

namespace {

// The shortest text that reads back as the same bearing: 270, 90.5.
std::string BearingText(double bearing) {
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), bearing);
    return error == std::errc() ? std::string(text.data(), end) : std::string();
}

} // namespace

PresetsValues ReadPresetsValues(const profile::SettingsReader& settings) {
    PresetsValues values;
    values.presets = station::ReadPresets(settings);
    if (const auto park = station::ReadParkBearing(settings)) {
        values.park = BearingText(*park);
    }
    return values;
}

bool WritePresetsValues(profile::SettingsWriter& settings, const PresetsValues& values) {
    bool written = station::WritePresets(settings, values.presets);
    return settings.writeText(profile::keys::parkBearing,
                              base::Trim(values.park, base::spaceTabAndLineEnds)) &&
           written;
}

} // namespace quelvo::presenter
