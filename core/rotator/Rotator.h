#pragma once
// The rotator as everything that turns it sees it: the main window's buttons, keys, clicks,
// presets and park, the rotctld server and the logging programs' UDP listeners. Two drivers
// implement it: the interface unit (UnitRotator) and any Hamlib model (HamlibRotator).
//
// bearing(), info() and limits() are safe on any thread (the network servers call them on
// their own); every other member runs on the window's thread. The results are the result codes
// of rotator/RotatorResult.h.

#include "rotator/RotatorLimits.h"
#include "rotator/RotatorResult.h"

#include <string>

namespace quelvo::rotator {

// Hamlib's move directions; a rotator without elevation takes only left and right.
inline constexpr int moveUp = 2;
inline constexpr int moveDown = 4;
inline constexpr int moveLeft = 8;
inline constexpr int moveRight = 16;

class Rotator {
public:
    virtual ~Rotator() = default;
    // The bearing now shown, in degrees.
    virtual double bearing() const = 0;
    // From a turn command until the stop command (the rotator may coast on a moment after).
    virtual bool turning() const = 0;
    // Turns to the bearing exactly as a click on the map at that bearing does.
    virtual int turnTo(double bearing) = 0;
    // The same go-to for the window (a click, a place, a preset): the status box text it
    // shows, empty when the rotator was stopped instead.
    virtual std::string goTo(double bearing) = 0;
    virtual int stop() = 0;
    // Turns to the park bearing of the profile (station/ParkBearing.h); rprtNotAvailable, without
    // a turn, when none is set.
    virtual int park() = 0;
    // Starts a turn to the left or right (moveLeft, moveRight), as the buttons do.
    virtual int move(int direction) = 0;
    // The buttons "ΔL" and "ΔR": a turn that ends after the nudge time.
    virtual void nudge(int direction) = 0;
    // The one-line text of get_info.
    virtual std::string info() const = 0;
    // What the rotator can reach, for dump_state and dump_caps and for the checks of a go-to.
    virtual RotatorLimits limits() const = 0;
};

} // namespace quelvo::rotator
