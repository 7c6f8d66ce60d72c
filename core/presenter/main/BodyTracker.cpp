#include "presenter/main/BodyTracker.h"

#include "astro/BodyPosition.h"
#include "astro/RiseSet.h"
#include "model/Bearing.h"
#include "presenter/main/BodyTrackingSettings.h"

#include <utility>

namespace quelvo::presenter {

namespace {

// How far ahead the elevation is looked at to tell a climbing body from a sinking one.
constexpr std::chrono::minutes climbLookAhead{1};

} // namespace

BodyTracker::BodyTracker(rotator::Rotator& rotator, control::TimerService& timers,
                         control::MessageSink& messages, const profile::SettingsReader& settings,
                         Clock clock)
    : rotator_(rotator), timers_(timers), messages_(messages), settings_(settings),
      clock_(std::move(clock)) {}

BodyTracker::~BodyTracker() {
    stop();
}

void BodyTracker::start(astro::Body body, const geo::LatLon& station, double heightMetres) {
    body_ = body;
    station_ = station;
    heightMetres_ = heightMetres;
    waiting_ = false;
    if (!control::StartTimerOrWarn(timers_, messages_, control::TimerId::bodyTracking,
                                   lookPeriod)) {
        body_.reset();
        return;
    }
    look();
}

void BodyTracker::stop() {
    if (body_) {
        body_.reset();
        timers_.killTimer(control::TimerId::bodyTracking);
    }
}

bool BodyTracker::onTimer(control::TimerId id) {
    if (id != control::TimerId::bodyTracking) {
        return false;
    }
    if (body_) {
        look();
    }
    return true;
}

void BodyTracker::look() {
    const BodyTrackingSettings settings = ReadBodyTrackingSettings(settings_);
    const auto now = clock_();
    const astro::SkyPosition place = astro::BodyPosition(*body_, station_, heightMetres_, now);
    if (place.elevation >= settings.minElevationDegrees) {
        waiting_ = false;
        rotator_.turnTo(model::WrappedBearing(place.azimuth + settings.offsetDegrees));
        return;
    }
    if (waiting_) {
        return;
    }
    waiting_ = true;
    if (settings.below == BelowHorizon::park) {
        rotator_.park();
        return;
    }
    waitBelow(now, settings.offsetDegrees);
}

void BodyTracker::waitBelow(std::chrono::system_clock::time_point now, double offset) {
    const astro::SkyPosition place = astro::BodyPosition(*body_, station_, heightMetres_, now);
    const astro::SkyPosition soon =
        astro::BodyPosition(*body_, station_, heightMetres_, now + climbLookAhead);
    double azimuth = place.azimuth;
    if (place.elevation < 0.0 || soon.elevation <= place.elevation) {
        const auto rise = astro::NextRiseAndSet(*body_, station_, heightMetres_, now).rise;
        if (!rise) {
            return;
        }
        azimuth = astro::BodyPosition(*body_, station_, heightMetres_, *rise).azimuth;
    }
    rotator_.goTo(model::WrappedBearing(azimuth + offset));
}

} // namespace quelvo::presenter
