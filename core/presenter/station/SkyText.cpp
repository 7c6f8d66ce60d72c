#include "presenter/station/SkyText.h"

#include "astro/BodyPosition.h"
#include "astro/RiseSet.h"
#include "model/NumberText.h"
#include "text/TextFormat.h"

#include <ctime>
#include <optional>

namespace quelvo::presenter {

namespace {

constexpr int angleDecimals = 1;

std::string ClockText(const std::optional<std::chrono::system_clock::time_point>& when,
                      const SkyClock& clock) {
    if (!when) {
        return std::string(text::Text(text::TextId::skyNoRise));
    }
    const auto minutes = clock.sinceMidnight(*when).count();
    const auto twoDigits = [](long long value) {
        return std::string(value < 10 ? "0" : "") + std::to_string(value);
    };
    return twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
}

} // namespace

SkyClock MachineSkyClock() {
    return {[] { return std::chrono::system_clock::now(); },
            [](std::chrono::system_clock::time_point when) {
                const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
                // No other thread of the program calls localtime, whose result is one shared
                // buffer.
                const std::tm* local = std::localtime(&seconds);
                return std::chrono::minutes(local == nullptr ? 0
                                                             : local->tm_hour * 60 + local->tm_min);
            }};
}

std::string SkyText(astro::Body body, const geo::LatLon& station,
                    std::chrono::system_clock::time_point now, const SkyClock& clock) {
    const astro::SkyPosition place = astro::BodyPosition(body, station, 0.0, now);
    const astro::RiseAndSet riseSet = astro::NextRiseAndSet(body, station, 0.0, now);
    return text::FormatText(body == astro::Body::sun ? text::TextId::skySun : text::TextId::skyMoon,
                            model::FixedText(place.azimuth, angleDecimals).c_str(),
                            model::FixedText(place.elevation, angleDecimals).c_str(),
                            ClockText(riseSet.rise, clock).c_str(),
                            ClockText(riseSet.set, clock).c_str());
}

} // namespace quelvo::presenter
