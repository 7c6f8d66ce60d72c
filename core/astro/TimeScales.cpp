#include "astro/TimeScales.h"

#include <erfa.h>

namespace quelvo::astro {

// The system clock counts UTC without its leap seconds; TAI-UTC comes from ERFA's table of
// them (eraDat, inside eraUtctai). UT1 is taken as UTC: DUT1 stays under 0.9 s, which moves a
// body by at most 0.004 degrees, and the program has no source of IERS bulletins. ERFA's
// "dubious year" warnings (before 1960, or years after its table was made) still come with
// the best value it has, and the system clock cannot reach a year it refuses.
TimeScales ToTimeScales(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const auto midnight = floor<days>(when);
    const year_month_day date{midnight};
    const auto sinceMidnight = when - midnight;
    const auto hour = duration_cast<hours>(sinceMidnight);
    const auto minute = duration_cast<minutes>(sinceMidnight - hour);
    const duration<double> second = sinceMidnight - hour - minute;

    TimeScales scales;
    eraDtf2d("UTC", static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
             static_cast<int>(unsigned{date.day()}), static_cast<int>(hour.count()),
             static_cast<int>(minute.count()), second.count(), &scales.utc1, &scales.utc2);
    double tai1 = 0;
    double tai2 = 0;
    eraUtctai(scales.utc1, scales.utc2, &tai1, &tai2);
    eraTaitt(tai1, tai2, &scales.tt1, &scales.tt2);
    eraUtcut1(scales.utc1, scales.utc2, 0.0, &scales.ut11, &scales.ut12);
    return scales;
}

} // namespace quelvo::astro
