#pragma once
// The antenna follows the Sun or the Moon: once a second the body's place in the station's
// sky, and a go-to toward its azimuth plus [Tracking] offset as a request of a stream
// (rotator/SteppingRotator.h), so that the antenna moves in steps as for a network tracker.
// Below [Tracking] min_elevation the body is not followed: once, as it goes below, the antenna
// turns to where the body will be when it is next followed, and waits there: the azimuth of
// its next rise, or, while it is up and climbing, where it stands; or, with below=park, to the
// park bearing. A body that does not rise within the search span leaves the antenna where it
// is.
//
// Runs on the window's thread, with the window's timers (TimerId::bodyTracking).

#include "astro/Body.h"
#include "control/ControlPorts.h"
#include "geo/LatLon.h"
#include "rotator/Rotator.h"

#include <chrono>
#include <functional>
#include <optional>

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::presenter {

class BodyTracker {
public:
    // The time now, UTC; tests choose the date.
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr std::chrono::seconds lookPeriod{1};

    BodyTracker(rotator::Rotator& rotator, control::TimerService& timers,
                control::MessageSink& messages, const profile::SettingsReader& settings,
                Clock clock);
    ~BodyTracker();
    BodyTracker(const BodyTracker&) = delete;
    BodyTracker& operator=(const BodyTracker&) = delete;

    // Follows body from the station's place from now on, with a first look at once; the body
    // followed before is given up.
    void start(astro::Body body, const geo::LatLon& station, double heightMetres);
    void stop();
    std::optional<astro::Body> following() const { return body_; }

    // Ticks of TimerId::bodyTracking; false for any other id.
    bool onTimer(control::TimerId id);

private:
    void look();
    // The body is below the minimum elevation: where the antenna waits.
    void waitBelow(std::chrono::system_clock::time_point now, double offset);

    rotator::Rotator& rotator_;
    control::TimerService& timers_;
    control::MessageSink& messages_;
    const profile::SettingsReader& settings_;
    Clock clock_;
    std::optional<astro::Body> body_;
    geo::LatLon station_{};
    double heightMetres_ = 0.0;
    // The antenna was sent to wait for the body to come up.
    bool waiting_ = false;
};

} // namespace quelvo::presenter
