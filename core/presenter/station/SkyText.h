#pragma once
// The line the station dialog shows for the Sun or the Moon: where it stands now and when it
// next rises and sets, in the machine's local time, e.g.
// "太陽 方位 123.4° 仰角 12.3° 出 05:12 入 17:45", "Sun az 123.4° el 12.3° rise 05:12 set 17:45".
// A rise or set not within the search span shows as "--:--". Any thread; some tens of
// milliseconds (astro/RiseSet.h).

#include "astro/Body.h"
#include "geo/LatLon.h"

#include <chrono>
#include <functional>
#include <string>

namespace quelvo::presenter {

// What the sky lines are computed at: the time now (UTC), and a time's hours and minutes on
// the wall clock.
struct SkyClock {
    std::function<std::chrono::system_clock::time_point()> now;
    std::function<std::chrono::minutes(std::chrono::system_clock::time_point)> sinceMidnight;
};

// The system's clock in the machine's time zone.
SkyClock MachineSkyClock();

std::string SkyText(astro::Body body, const geo::LatLon& station,
                    std::chrono::system_clock::time_point now, const SkyClock& clock);

} // namespace quelvo::presenter
