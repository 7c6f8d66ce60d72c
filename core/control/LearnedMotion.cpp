#include "control/LearnedMotion.h"

#include "model/NumberText.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace quelvo::control {

namespace {

// No rotator coasts or turns by more than the converter's whole span a second, nor takes
// longer than this to start (milliseconds).
constexpr double largestReasonable = 5000;

LearnedValue Load(const profile::SettingsReader& settings, const profile::TextKey& valueKey,
                  const profile::IntKey& stopsKey, LearnedValue start) {
    const std::optional<double> value = model::LeadingNumber(settings.readText(valueKey));
    const int stops = settings.readInt(stopsKey);
    if (!value || !std::isfinite(*value) || *value < 0 || *value > largestReasonable ||
        stops <= 0) {
        return start;
    }
    return {*value, stops};
}

void Store(profile::SettingsWriter& settings, const profile::TextKey& valueKey,
           const profile::IntKey& stopsKey, const LearnedValue& learned,
           const LearnedValue& stored) {
    if (learned == stored) {
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", learned.value);
    settings.writeText(valueKey, text);
    settings.writeInt(stopsKey, learned.stops);
}

} // namespace

void LearnedValue::learn(double observed) {
    if (!std::isfinite(observed)) {
        return;
    }
    observed = std::clamp(observed, 0.0, largestReasonable);
    const int weight = std::min(stops + 1, learningMemory);
    value += (observed - value) / weight;
    if (stops < std::numeric_limits<int>::max()) {
        ++stops;
    }
}

LearnedMotion LoadLearnedMotion(const profile::SettingsReader& settings) {
    const LearnedMotion start;
    return {
        Load(settings, profile::keys::coastRight, profile::keys::coastRightStops, start.coastRight),
        Load(settings, profile::keys::coastLeft, profile::keys::coastLeftStops, start.coastLeft),
        Load(settings, profile::keys::turnSpeed, profile::keys::turnSpeedStops, start.speed),
        Load(settings, profile::keys::startDelay, profile::keys::startDelayStops,
             start.startDelay)};
}

void StoreLearnedMotion(const LearnedMotion& learned, const LearnedMotion& stored,
                        profile::SettingsWriter& settings) {
    Store(settings, profile::keys::coastRight, profile::keys::coastRightStops, learned.coastRight,
          stored.coastRight);
    Store(settings, profile::keys::coastLeft, profile::keys::coastLeftStops, learned.coastLeft,
          stored.coastLeft);
    Store(settings, profile::keys::turnSpeed, profile::keys::turnSpeedStops, learned.speed,
          stored.speed);
    Store(settings, profile::keys::startDelay, profile::keys::startDelayStops, learned.startDelay,
          stored.startDelay);
}

} // namespace quelvo::control
