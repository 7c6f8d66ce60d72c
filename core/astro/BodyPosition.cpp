#include "astro/BodyPosition.h"

#include "astro/ApparentDirection.h"
#include "astro/TimeScales.h"

#include <erfa.h>
#include <erfam.h>

namespace quelvo::astro {
namespace {

// The standard atmosphere at sea level, in visible light. Radio waves bend a little more in
// moist air, by minutes of arc above 5 degrees of elevation: far inside an antenna's beam.
constexpr double standardPressureHpa = 1013.25;
constexpr double standardTemperatureCelsius = 15;
constexpr double standardRelativeHumidity = 0;
constexpr double visibleWavelengthMicrons = 0.55;

} // namespace

SkyPosition BodyPosition(Body body, const geo::LatLon& station, double heightMetres,
                         std::chrono::system_clock::time_point when, Refraction refraction) {
    const TimeScales scales = ToTimeScales(when);
    // No air pressure, no refraction. Polar motion is taken as zero: its tenth of an
    // arcsecond is nothing to an antenna.
    const double pressure = refraction == Refraction::standardAir ? standardPressureHpa : 0.0;
    eraASTROM astrom;
    double equationOfOrigins = 0;
    eraApco13(scales.utc1, scales.utc2, 0.0, station.lon * ERFA_DD2R, station.lat * ERFA_DD2R,
              heightMetres, 0.0, 0.0, pressure, standardTemperatureCelsius,
              standardRelativeHumidity, visibleWavelengthMicrons, &astrom, &equationOfOrigins);
    const ApparentDirection direction = DirectionFrom(astrom, body, scales);
    double azimuth = 0;
    double zenithDistance = 0;
    double hourAngle = 0;
    double declination = 0;
    double rightAscension = 0;
    eraAtioq(direction.rightAscension, direction.declination, &astrom, &azimuth, &zenithDistance,
             &hourAngle, &declination, &rightAscension);
    return {azimuth * ERFA_DR2D, 90 - zenithDistance * ERFA_DR2D,
            direction.distanceAu * ERFA_DAU / 1000};
}

} // namespace quelvo::astro
