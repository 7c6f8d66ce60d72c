#pragma once
// An instant of the system clock in the time scales ERFA computes with, each a Julian date in
// two parts (the day and its fraction). Pure; any thread.

#include <chrono>

namespace quelvo::astro {

struct TimeScales {
    // UTC as ERFA's quasi Julian date, whose day lasts 86401 s when it ends in a leap second.
    double utc1 = 0;
    double utc2 = 0;
    // Terrestrial time, for the ephemerides; it stands in for TDB, from which it differs by
    // under 2 ms.
    double tt1 = 0;
    double tt2 = 0;
    // UT1, for the Earth's rotation.
    double ut11 = 0;
    double ut12 = 0;
};

TimeScales ToTimeScales(std::chrono::system_clock::time_point when);

} // namespace quelvo::astro
