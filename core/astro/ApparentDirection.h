#pragma once
// The direction in which an observer sees the Sun or the Moon, in the celestial intermediate
// system (CIRS) of the date: the body's place from ERFA's ephemerides, corrected for the
// light's travel time and for the aberration of the observer's motion, then turned by the
// bias, precession and nutation of the date. The observer is whoever the astrometry
// parameters were made for (eraApco13 for a station, eraApci13 for the Earth's centre).
// Pure; any thread.

#include "astro/Body.h"
#include "astro/TimeScales.h"

#include <erfa.h>

namespace quelvo::astro {

struct ApparentDirection {
    double rightAscension = 0; // radians, 0..2 pi, from the celestial intermediate origin
    double declination = 0;    // radians
    double distanceAu = 0;     // from the observer, when the light left the body
};

// astrom is not changed; ERFA's functions take it by a pointer to non-const.
ApparentDirection DirectionFrom(eraASTROM& astrom, Body body, const TimeScales& when);

} // namespace quelvo::astro
