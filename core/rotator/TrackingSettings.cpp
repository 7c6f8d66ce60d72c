#include "rotator/TrackingSettings.h"

#include "model/DecimalText.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

namespace quelvo::rotator {

TrackingSettings ReadTrackingSettings(const profile::SettingsReader& settings) {
    TrackingSettings values;
    const auto tolerance = model::ParseDecimal(settings.readText(profile::keys::trackingTolerance));
    const auto byDefault =
        model::ParseDecimal(profile::keys::trackingTolerance.defaultValue).value_or(0.0);
    values.toleranceDegrees =
        tolerance && *tolerance >= 0.0 && *tolerance <= widestTolerance ? *tolerance : byDefault;
    const int interval = settings.readInt(profile::keys::trackingInterval);
    values.interval = std::chrono::seconds(interval >= 0 && interval <= longestInterval.count()
                                               ? interval
                                               : profile::keys::trackingInterval.defaultValue);
    return values;
}

} // namespace quelvo::rotator
