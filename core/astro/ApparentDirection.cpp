#include "astro/ApparentDirection.h"

#include <erfam.h>

namespace quelvo::astro {
namespace {

// Position and velocity from the solar system's barycentre, on the BCRS axes (au, au/day).
struct Barycentric {
    double pv[2][3] = {};
};

Barycentric BarycentricState(Body body, const TimeScales& when) {
    double earthFromSun[2][3];
    double earthFromBarycentre[2][3];
    eraEpv00(when.tt1, when.tt2, earthFromSun, earthFromBarycentre);
    Barycentric state;
    if (body == Body::sun) {
        eraPvmpv(earthFromBarycentre, earthFromSun, state.pv);
    } else {
        // eraMoon98 is geocentric, on the GCRS axes, which are the BCRS axes.
        double moonFromEarth[2][3];
        eraMoon98(when.tt1, when.tt2, moonFromEarth);
        eraPvppv(moonFromEarth, earthFromBarycentre, state.pv);
    }
    return state;
}

} // namespace

ApparentDirection DirectionFrom(eraASTROM& astrom, Body body, const TimeScales& when) {
    const Barycentric state = BarycentricState(body, when);
    // Where the body was when the light left it, seen from where the observer is now: the
    // light takes 8 minutes from the Sun and a second from the Moon, in which both move
    // nearly in a straight line; a second pass leaves an error far below a milliarcsecond.
    double toBody[3];
    double distance = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const double lightDays = distance / ERFA_DC;
        for (int axis = 0; axis < 3; ++axis) {
            toBody[axis] = state.pv[0][axis] - state.pv[1][axis] * lightDays - astrom.eb[axis];
        }
        distance = eraPm(toBody);
    }
    // The Sun's bending of the light is left out: it is undefined for the Sun itself and
    // below a milliarcsecond for the Moon.
    double natural[3];
    eraPn(toBody, &distance, natural);
    double proper[3];
    eraAb(natural, astrom.v, astrom.em, astrom.bm1, proper);
    double intermediate[3];
    eraRxp(astrom.bpn, proper, intermediate);
    double rightAscension = 0;
    double declination = 0;
    eraC2s(intermediate, &rightAscension, &declination);
    return {eraAnp(rightAscension), declination, distance};
}

} // namespace quelvo::astro
