#pragma once
// Periods of the main window's timers and the units in which the profile gives the others.

#include "profile/ProfileKeys.h"
#include "profile/Settings.h"

#include <algorithm>
#include <chrono>

namespace quelvo::control {

inline constexpr std::chrono::milliseconds pollPeriodUnit{100};      // Read/period
inline constexpr std::chrono::milliseconds versionRequestDelay{500}; // after start-up
inline constexpr std::chrono::milliseconds infoRequestDelay{1000};   // after start-up
inline constexpr std::chrono::milliseconds nudgeTimeUnit{100};       // Inst/time
inline constexpr std::chrono::milliseconds watchPeriod{100};         // go-to target check
inline constexpr std::chrono::milliseconds stallTimeoutUnit{1000};   // Timeout/time
// The drive is stopped and left to settle before it is reversed.
inline constexpr std::chrono::milliseconds reversalPause{200};

// The profile value of key in units of unit, read now. The settings dialog does not check
// its fields, so a value below one unit is taken as one: a zero period would run the timer
// without pause and flood the port.
inline std::chrono::milliseconds IntervalFromProfile(const profile::SettingsReader& settings,
                                                     const profile::IntKey& key,
                                                     std::chrono::milliseconds unit) {
    return unit * std::max(settings.readInt(key), 1);
}

} // namespace quelvo::control
