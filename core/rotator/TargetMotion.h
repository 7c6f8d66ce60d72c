#pragma once
// Where a moving target is, from the go-to requests that follow it: the newest bearing carried
// on at the rate the recent requests show, and which way it moves. Bearings are followed
// across north (359 then 1 is two degrees clockwise). Pure: the caller brings the times, so a
// tracker of our own can feed it as well as a network client.

#include <chrono>
#include <cstddef>
#include <deque>

namespace quelvo::rotator {

class TargetMotion {
public:
    using Ms = std::chrono::milliseconds;

    // The rate is measured over the requests this recent: long enough that the Sun's slow
    // creep shows through the hundredths a client rounds to, short enough to follow a pass
    // whose rate changes.
    static constexpr Ms rateWindow{20000};
    // Slower than this (3.6 degrees an hour) the target stands still.
    static constexpr double standingDegreesPerSecond = 0.001;
    // A flood of requests keeps no more than this many.
    static constexpr std::size_t mostRequests = 256;

    // A request for bearing (degrees) at time; times do not go back.
    void add(Ms time, double bearing);
    void clear() { requests_.clear(); }
    bool empty() const { return requests_.empty(); }

    // Degrees a second, clockwise positive: the slope of a least-squares line through the
    // requests of the last rateWindow; 0 with fewer than two, or while the target stands still.
    double rate() const;
    // +1 clockwise, -1 anticlockwise, 0 standing still.
    int direction() const;
    // The target at time, in 0..360: the newest request carried on at rate(). Only after add().
    double bearingAt(Ms time) const;

private:
    struct Request {
        Ms time;
        // Continued across north from the request before: 359 then 1 is 361.
        double degrees;
    };

    std::deque<Request> requests_;
};

} // namespace quelvo::rotator
