#include "control/LearnedMotion.h"

#include "model/NumberText.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace quelvo {

namespace {

// No rotator coasts or turns by more than the converter's whole span a second, nor takes
// longer than this to start (milliseconds).
constexpr double largestReasonable = 5000;

LearnedValue Load(const SettingsReader& settings, const TextKey& valueKey, const IntKey& stopsKey,
                  LearnedValue start) {
    const std::optional<double> value = LeadingNumber(settings.readText(valueKey));
    const int stops = settings.readInt(stopsKey);
    if (!value || !std::isfinite(*value) || *value < 0 || *value > largestReasonable ||
        stops <= 0) {
        return start;
    }
    return {*value, stops};
}

void Store(SettingsWriter& settings, const TextKey& valueKey, const IntKey& stopsKey,
           const LearnedValue& learned, const LearnedValue& stored) {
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

LearnedMotion LoadLearnedMotion(const SettingsReader& settings) {
    const LearnedMotion start;
    return {Load(settings, keys::coastRight, keys::coastRightStops, start.coastRight),
            Load(settings, keys::coastLeft, keys::coastLeftStops, start.coastLeft),
            Load(settings, keys::turnSpeed, keys::turnSpeedStops, start.speed),
            Load(settings, keys::startDelay, keys::startDelayStops, start.startDelay)};
}

void StoreLearnedMotion(const LearnedMotion& learned, const LearnedMotion& stored,
                        SettingsWriter& settings) {
    Store(settings, keys::coastRight, keys::coastRightStops, learned.coastRight, stored.coastRight);
    Store(settings, keys::coastLeft, keys::coastLeftStops, learned.coastLeft, stored.coastLeft);
    Store(settings, keys::turnSpeed, keys::turnSpeedStops, learned.speed, stored.speed);
    Store(settings, keys::startDelay, keys::startDelayStops, learned.startDelay, stored.startDelay);
}

} // namespace quelvo
