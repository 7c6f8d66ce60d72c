#pragma once
// What the network server asks of the rotator. bearing() and info() are called on the
// server's own thread; the commands that turn or stop on the window's thread. The results
// are the result codes of net/RotatorResult.h.

#include "net/RotatorResult.h"

#include <string>

namespace quelvo::net {

class RotatorPort {
public:
    virtual ~RotatorPort() = default;
    // The bearing now shown, in degrees; safe on any thread.
    virtual double bearing() const = 0;
    // Turns to the bearing exactly as a click on the map at that bearing does.
    virtual int turnTo(double bearing) = 0;
    virtual int stop() = 0;
    // Turns to the park bearing of the profile (station/ParkBearing.h); rprtNotAvailable, without
    // a turn, when none is set.
    virtual int park() = 0;
    // Starts a turn to the left or right (moveLeft, moveRight), as the buttons do.
    virtual int move(int direction) = 0;
    // The one-line text of get_info; safe on any thread.
    virtual std::string info() const = 0;
};

} // namespace quelvo::net
