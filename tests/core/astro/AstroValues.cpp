// Prints what core/astro computes, for compare_with_ephem.py to hold against an independent
// ephemeris. Reads one request a line from standard input, times in Unix seconds (UTC):
//   position sun|moon LAT LON HEIGHT TIME   ->  AZIMUTH ELEVATION DISTANCE_KM
//   riseset sun|moon LAT LON HEIGHT TIME    ->  RISE SET   (each a time, or "none")
//   subsolar TIME                           ->  LAT LON

#include "astro/BodyPosition.h"
#include "astro/RiseSet.h"
#include "astro/SubsolarPoint.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace quelvo;
using Clock = std::chrono::system_clock;

Clock::time_point FromUnix(long long seconds) {
    return Clock::time_point{std::chrono::seconds{seconds}};
}

std::string Unix(const std::optional<Clock::time_point>& when) {
    if (!when) {
        return "none";
    }
    const std::chrono::duration<double> since = when->time_since_epoch();
    return std::to_string(since.count());
}

} // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "subsolar") {
            long long time = 0;
            in >> time;
            const geo::LatLon point = astro::SubsolarPoint(FromUnix(time));
            std::printf("%.6f %.6f\n", point.lat, point.lon);
            continue;
        }
        std::string name;
        geo::LatLon station;
        double height = 0;
        long long time = 0;
        in >> name >> station.lat >> station.lon >> height >> time;
        if (!in || (name != "sun" && name != "moon") || (kind != "position" && kind != "riseset")) {
            std::fprintf(stderr, "astro_values: cannot read: %s\n", line.c_str());
            return 2;
        }
        const astro::Body body = name == "sun" ? astro::Body::sun : astro::Body::moon;
        if (kind == "position") {
            const astro::SkyPosition place =
                astro::BodyPosition(body, station, height, FromUnix(time));
            std::printf("%.6f %.6f %.3f\n", place.azimuth, place.elevation, place.distanceKm);
        } else {
            const astro::RiseAndSet times =
                astro::NextRiseAndSet(body, station, height, FromUnix(time));
            std::printf("%s %s\n", Unix(times.rise).c_str(), Unix(times.set).c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}
