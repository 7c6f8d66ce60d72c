#pragma once
// The [Tracking] settings of following the Sun or the Moon (presenter/main/BodyTracker.h).
// Read at each look at the sky, so that an edited profile counts at once.

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::presenter {

enum class BelowHorizon { wait, park };

struct BodyTrackingSettings {
    // Added to the body's azimuth, clockwise.
    double offsetDegrees = 0.0;
    // Below this the body is not followed.
    double minElevationDegrees = 0.0;
    BelowHorizon below = BelowHorizon::wait;
};

// An offset that is not a decimal number within -360..360, a minimum elevation outside
// -90..90, or a below that is neither wait nor park, reads as its key's default.
BodyTrackingSettings ReadBodyTrackingSettings(const profile::SettingsReader& settings);

} // namespace quelvo::presenter
