#include "astro/RiseSet.h"

#include "astro/BodyPosition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quelvo::astro {
namespace {

using Clock = std::chrono::system_clock;
using Hours = std::chrono::duration<double, std::ratio<3600>>;

constexpr double horizonRefractionDegrees = 34.0 / 60;
constexpr double sunSemiDiameterDegrees = 16.0 / 60;
constexpr double moonRadiusKm = 1737.4;

// Faster than either body's place can change in the sky of a station: the Moon at its
// perigee, overhead, under 16 degrees an hour. A step that the body cannot cover before it
// reaches the horizon skips no crossing.
constexpr double fastestDegreesPerHour = 18;
// The shortest step, which a crossing near the horizon is looked for with; a body that
// only grazes the horizon for less than this may be missed.
constexpr std::chrono::minutes shortestStep{1};
// How closely a crossing is found.
constexpr std::chrono::seconds crossingPrecision{1};

// How far the body's centre is above the altitude at which it rises or sets, in degrees.
double AboveRiseAltitude(Body body, const geo::LatLon& station, double heightMetres,
                         Clock::time_point when) {
    const SkyPosition place = BodyPosition(body, station, heightMetres, when, Refraction::none);
    const double semiDiameter =
        body == Body::sun ? sunSemiDiameterDegrees
                          : std::asin(moonRadiusKm / place.distanceKm) * 180 / std::numbers::pi;
    return place.elevation + horizonRefractionDegrees + semiDiameter;
}

} // namespace

RiseAndSet NextRiseAndSet(Body body, const geo::LatLon& station, double heightMetres,
                          Clock::time_point after) {
    const auto aboveRise = [&](Clock::time_point when) {
        return AboveRiseAltitude(body, station, heightMetres, when);
    };
    const Clock::time_point end = after + riseSetSearchSpan;
    RiseAndSet found;
    Clock::time_point from = after;
    double fromAbove = aboveRise(from);
    while (from < end && !(found.rise && found.set)) {
        const auto safeStep = std::chrono::duration_cast<Clock::duration>(
            Hours{std::abs(fromAbove) / fastestDegreesPerHour});
        const Clock::time_point to =
            std::min(end, from + std::max<Clock::duration>(safeStep, shortestStep));
        const double toAbove = aboveRise(to);
        if ((fromAbove > 0) != (toAbove > 0)) {
            // Halve the step until the crossing is held to the precision.
            Clock::time_point below = fromAbove > 0 ? to : from;
            Clock::time_point above = fromAbove > 0 ? from : to;
            while (std::chrono::abs(above - below) > crossingPrecision) {
                const Clock::time_point middle = below + (above - below) / 2;
                (aboveRise(middle) > 0 ? above : below) = middle;
            }
            const Clock::time_point crossing = below + (above - below) / 2;
            auto& slot = toAbove > 0 ? found.rise : found.set;
            if (!slot) {
                slot = crossing;
            }
        }
        from = to;
        fromAbove = toAbove;
    }
    return found;
}

} // namespace quelvo::astro
