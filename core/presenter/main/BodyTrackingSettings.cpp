#include "presenter/main/BodyTrackingSettings.h"

#include "model/DecimalText.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

#include <cmath>

namespace quelvo::presenter {

namespace {

double DecimalWithin(const profile::SettingsReader& settings, const profile::TextKey& key,
                     double limit) {
    const auto value = model::ParseDecimal(settings.readText(key));
    if (value && std::abs(*value) <= limit) {
        return *value;
    }
    return model::ParseDecimal(key.defaultValue).value_or(0.0);
}

} // namespace

BodyTrackingSettings ReadBodyTrackingSettings(const profile::SettingsReader& settings) {
    BodyTrackingSettings values;
    values.offsetDegrees = DecimalWithin(settings, profile::keys::trackingOffset, 360.0);
    values.minElevationDegrees = DecimalWithin(settings, profile::keys::trackingMinElevation, 90.0);
    values.below = settings.readText(profile::keys::trackingBelow) == "park" ? BelowHorizon::park
                                                                             : BelowHorizon::wait;
    return values;
}

} // namespace quelvo::presenter
