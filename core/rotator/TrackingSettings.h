#pragma once
// The [Tracking] settings: how a stream of go-to requests is turned into steps
// (rotator/SteppingRotator.h). Read at each request, so that an edited profile counts at once.

#include <chrono>

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::rotator {

struct TrackingSettings {
    // A request this close to where the antenna stands starts nothing; 0: no stepping at all.
    double toleranceDegrees = 0.0;
    // The motor is started again no sooner than this after it stopped.
    std::chrono::seconds interval{0};
};

// Steps wider than this would leave the antenna off by more than a beam's width; more time
// between starts than this would leave a tracker behind its target for good.
inline constexpr double widestTolerance = 45.0;
inline constexpr std::chrono::seconds longestInterval{600};

// A tolerance that is not a decimal number within 0..widestTolerance, or an interval outside
// 0..longestInterval, reads as its key's default.
TrackingSettings ReadTrackingSettings(const profile::SettingsReader& settings);

} // namespace quelvo::rotator
