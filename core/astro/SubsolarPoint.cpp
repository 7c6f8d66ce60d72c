#include "astro/SubsolarPoint.h"

#include "astro/ApparentDirection.h"
#include "astro/Body.h"
#include "astro/TimeScales.h"

#include <erfa.h>
#include <erfam.h>

namespace quelvo::astro {

// The Sun's apparent place from the Earth's centre; the Earth's rotation angle turns its
// right ascension, counted from the celestial intermediate origin, into a longitude. UT1 is
// UTC and polar motion zero, as for a station (TimeScales.cpp).
geo::LatLon SubsolarPoint(std::chrono::system_clock::time_point when) {
    const TimeScales scales = ToTimeScales(when);
    eraASTROM astrom;
    double equationOfOrigins = 0;
    eraApci13(scales.tt1, scales.tt2, &astrom, &equationOfOrigins);
    const ApparentDirection sun = DirectionFrom(astrom, Body::sun, scales);
    const double rotation = eraEra00(scales.ut11, scales.ut12);
    return {sun.declination * ERFA_DR2D, eraAnpm(sun.rightAscension - rotation) * ERFA_DR2D};
}

} // namespace quelvo::astro
