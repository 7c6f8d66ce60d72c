#pragma once
// Go-to requests that come as a stream, a satellite tracker's "P az el" about once a second
// while its target creeps along, turned into steps. Sent on one by one they would start the
// motor at every request (a target moving 0.6 degrees a second: 45 starts in 45 seconds, each a
// turn and a stop), which wears out relays and motors.
//
// A rotator in front of the driver in use, for every command source. turnTo is the stream's
// entry: the network servers' go-tos, and any source of our own that follows a moving target.
// Every other command (the window's go-to, stop, park, move, nudge) ends the stream and goes to
// the driver as it is.
//
// Requests in a row are turnTo calls each within streamGap and streamReach of the one before,
// no other command between. The first requestsAsTheyCome of a row go to the driver as they
// come, exactly as a request alone does: two programs' turns one after the other are no
// stream. From the next one on the row is a stream, and each request, with [Tracking]
// tolerance and interval (TrackingSettings.h):
//   - while the rotator stands within tolerance of it: starts nothing, and is answered as done;
//   - while the rotator stands farther away: starts a step, unless the motor stopped less than
//     interval ago;
//   - while the rotator turns: the go-to is sent on to the new aim, without a stop, when the
//     turn makes way and the aim lies ahead of it. A turn back would be a stop and a start
//     within the interval; a turn that makes no way gets no new command, so that the driver's
//     stall check still ends it.
// A request that starts nothing now but is not within tolerance is kept: once the rotator stands
// and the interval has passed, the newest request is stepped to.
// A step aims half the tolerance beyond the target, the way the stream moves (not at all while
// it stands still), so that the antenna leads the target instead of trailing it; never beyond
// the rotator's limits. A driver may come to rest short of a go-to (the unit's go-to stops
// ObjectAD/th before its target, and one within that does not turn at all): how far short
// each way's steps came to rest is learned over the stream, and a step aims that much farther,
// by at most the tolerance. tolerance 0 turns stepping off: every request goes as it comes.
//
// Runs on the window's thread, with the window's timers (TimerId::tracking); bearing(), info()
// and limits() may be called on any thread, as the driver's.

#include "control/ControlPorts.h"
#include "rotator/Rotator.h"
#include "rotator/TargetMotion.h"
#include "rotator/TrackingSettings.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::rotator {

class SteppingRotator final : public Rotator {
public:
    using Ms = std::chrono::milliseconds;

    // Requests further apart than this are not one stream: a logging program's turns, or a
    // tracker going on after a pause, go as they come.
    static constexpr std::chrono::seconds streamGap{5};
    // A request farther than this from the one before is a new target, not the next place of
    // one that moves: a tracker's requests a second apart differ by a few degrees, a logging
    // program's turns by more.
    static constexpr double streamReach = 8.0;
    // A row of requests is a stream once it has more than this many.
    static constexpr int requestsAsTheyCome = 2;
    // How often the rotator is looked at while a stream lasts, for its stops and for a step
    // kept until the interval has passed.
    static constexpr Ms watchPeriod{100};
    // A turn that moved less than this between two requests makes no way.
    static constexpr double leastWay = 0.5;

    SteppingRotator(Rotator& driver, control::TimerService& timers,
                    const profile::SettingsReader& settings);
    ~SteppingRotator() override;
    SteppingRotator(const SteppingRotator&) = delete;
    SteppingRotator& operator=(const SteppingRotator&) = delete;

    double bearing() const override { return driver_.bearing(); }
    bool turning() const override { return driver_.turning(); }
    // A request of a stream, as above; rprtOk for one that starts nothing now.
    int turnTo(double bearing) override;
    std::string goTo(double bearing) override;
    int stop() override;
    int park() override;
    int move(int direction) override;
    void nudge(int direction) override;
    std::string info() const override { return driver_.info(); }
    RotatorLimits limits() const override { return driver_.limits(); }

    // Ticks of TimerId::tracking; false for any other id.
    bool onTimer(control::TimerId id);
    // Forgets the stream, as any other command does: the driver changes, the window closes.
    void endStream();

private:
    // Notes a stop of the motor since the last look.
    void lookAtMotion(Ms now);
    // way: how far the turn went since the request before, clockwise positive.
    int followWhileTurning(Ms now, const TrackingSettings& tracking, double way);
    bool withinTolerance(Ms now, const TrackingSettings& tracking) const;
    bool mayStart(Ms now, const TrackingSettings& tracking) const;
    int startStep(Ms now, const TrackingSettings& tracking);
    // Where a step turns to: the target now, led by half the tolerance, and farther by what the
    // rotator falls short that way, within the limits.
    double aimAt(Ms now, const TrackingSettings& tracking) const;
    // Where the rotator rests after the last step, from its aim.
    void learnFromLastStep(const TrackingSettings& tracking);
    // The go-to to aim was sent.
    void aimed(double aim);
    // The stream goes on only while the driver takes its commands.
    int checked(int result);

    Rotator& driver_;
    control::TimerService& timers_;
    const profile::SettingsReader& settings_;
    TargetMotion target_;
    // When the last request came, and the bearing it asked for.
    std::optional<Ms> lastRequest_;
    double bearingRequested_ = 0.0;
    // The requests of the row so far, the last one with them.
    int requestsInRow_ = 0;
    // The bearing at the last request, to see whether a turn makes way.
    double bearingAtLastRequest_ = 0.0;
    bool wasTurning_ = false;
    std::optional<Ms> lastStop_;
    // A step is owed once the interval has passed.
    bool stepOwed_ = false;
    // The aim of the step under way or last ended, and the way it turned (+1 clockwise).
    std::optional<double> aimInForce_;
    int stepWay_ = 0;
    // How far short of their aims the steps came to rest, clockwise and anticlockwise.
    std::array<std::optional<double>, 2> shortfall_;
};

} // namespace quelvo::rotator
