#include "station/Presets.h"

#include "base/Trim.h"
#include "geo/Paths.h"
#include "geo/PlaceText.h"
#include "model/Bearing.h"
#include "profile/Settings.h"
#include "text/TextFormat.h"

#include <charconv>
#include <cmath>

namespace quelvo::station {

namespace {

// The whole text one finite number, else nothing.
std::optional<double> Number(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

Presets ReadPresets(const profile::SettingsReader& settings) {
    Presets presets;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        presets[i].name = settings.readText(profile::keys::presetName[i]);
        presets[i].place = settings.readText(profile::keys::presetPlace[i]);
    }
    return presets;
}

bool WritePresets(profile::SettingsWriter& settings, const Presets& presets) {
    bool written = true;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        written = settings.writeText(profile::keys::presetName[i], presets[i].name) && written;
        written = settings.writeText(profile::keys::presetPlace[i], presets[i].place) && written;
    }
    return written;
}

bool IsSet(const Preset& preset) {
    return !base::Trim(preset.place, base::spaceTabAndLineEnds).empty();
}

std::string PresetLabel(const Preset& preset) {
    const std::string_view name = base::Trim(preset.name, base::spaceTabAndLineEnds);
    return std::string(name.empty() ? base::Trim(preset.place, base::spaceTabAndLineEnds) : name);
}

PresetPlace ParsePresetPlace(std::string_view text) {
    const std::string_view trimmed = base::Trim(text, base::spaceTabAndLineEnds);
    PresetPlace parsed;
    if (const auto number = Number(trimmed)) {
        if (*number < 0.0 || *number > model::fullTurn) {
            parsed.error = text::FormatText(text::TextId::presetBearingRange, trimmed);
        } else {
            parsed.bearing = *number >= model::fullTurn ? 0.0 : *number;
        }
        return parsed;
    }
    geo::ParsedPlace place = geo::ParsePlace(trimmed);
    parsed.place = place.place;
    parsed.error = std::move(place.error);
    return parsed;
}

PresetBearing BearingOfPreset(const Preset& preset, const std::optional<geo::LatLon>& station) {
    const PresetPlace parsed = ParsePresetPlace(preset.place);
    if (parsed.bearing) {
        return {parsed.bearing, {}};
    }
    if (!parsed.place) {
        return {std::nullopt,
                text::FormatText(text::TextId::presetUnusable, PresetLabel(preset), parsed.error)};
    }
    if (!station) {
        return {std::nullopt, text::FormatText(text::TextId::presetNoStation, PresetLabel(preset))};
    }
    return {geo::PathsTo(*station, *parsed.place).shortBearing, {}};
}

} // namespace quelvo::station
