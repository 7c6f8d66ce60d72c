#pragma once
// A rotator on the fake clock for the tests of what drives one: each go-to turns it at a steady
// speed the short way to its bearing, where it stops without coasting. It records every run of
// its motor (from a start to a stop; a reversal ends one run and begins another) and every
// command it was given.

#include "model/Bearing.h"
#include "rotator/Rotator.h"
#include "rotator/RotatorResult.h"
#include "tests/support/FakeTimers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace quelvo::testing {

class TurningRotator final : public rotator::Rotator {
public:
    using Ms = std::chrono::milliseconds;

    struct Run {
        Ms start;
        // When it stopped, or will stop when nothing comes between.
        Ms end;
        // +1 clockwise, -1 anticlockwise.
        int direction;
    };

    TurningRotator(const FakeTimers& clock, double startBearing, double degreesPerSecond = 6.0)
        : clock_(clock), speed_(degreesPerSecond), from_(startBearing) {}

    double bearing() const override { return model::WrappedBearing(degreesAt(clock_.now())); }
    bool turning() const override { return !runs.empty() && clock_.now() < runs.back().end; }
    int turnTo(double bearing) override {
        std::ostringstream text;
        text << "turnTo " << bearing;
        commands.push_back(text.str());
        goTos.push_back({clock_.now(), bearing});
        if (result != rotator::rprtOk) {
            return result;
        }
        if (reachesUpTo && bearing > *reachesUpTo) {
            return rotator::rprtInvalidArgument;
        }
        const Ms now = clock_.now();
        const double whole = std::remainder(bearing - degreesAt(now), 360.0);
        const double turn = std::copysign(std::max(std::abs(whole) - stopsShortBy, 0.0), whole);
        const int direction = whole > 0.0 ? 1 : -1;
        const bool wasTurning = turning();
        halt(now);
        if (turn == 0.0) {
            return rotator::rprtOk;
        }
        if (!wasTurning || runs.back().direction != direction) {
            runs.push_back({now, now, direction});
        }
        const auto duration = std::chrono::duration<double>(std::abs(turn) / speed_);
        runs.back().end =
            stalled ? now + stalledRun : now + std::chrono::duration_cast<Ms>(duration);
        return rotator::rprtOk;
    }
    std::string goTo(double bearing) override {
        turnTo(bearing);
        commands.back() = "goTo";
        return {};
    }
    int stop() override {
        halt(clock_.now());
        commands.emplace_back("stop");
        return rotator::rprtOk;
    }
    int park() override {
        commands.emplace_back("park");
        return rotator::rprtOk;
    }
    int move(int direction) override {
        commands.push_back("move " + std::to_string(direction));
        return rotator::rprtOk;
    }
    void nudge(int direction) override { commands.push_back("nudge " + std::to_string(direction)); }
    std::string info() const override { return "turning rotator"; }
    rotator::RotatorLimits limits() const override { return advertised; }

    // Runs that have ended by now.
    std::vector<Run> endedRuns() const {
        std::vector<Run> ended;
        for (const Run& run : runs) {
            if (run.end <= clock_.now()) {
                ended.push_back(run);
            }
        }
        return ended;
    }

    struct GoTo {
        Ms time;
        double bearing;
    };

    std::vector<Run> runs;
    std::vector<GoTo> goTos;
    // "turnTo 101.5", "goTo", "stop", "park", "move 8", "nudge 16"
    std::vector<std::string> commands;
    rotator::RotatorLimits advertised;
    // What every go-to answers; another result turns nothing.
    int result = rotator::rprtOk;
    // Go-tos beyond this are refused as out of reach.
    std::optional<double> reachesUpTo;
    // Turns without moving, until stopped; its reading may still creep on this many degrees a
    // second, as a noisy one does.
    bool stalled = false;
    double creep = 0.0;
    // Each go-to comes to rest this short of its bearing, and one as near as this does not
    // turn at all, as the unit's go-to that stops ObjectAD/th before its target.
    double stopsShortBy = 0.0;

private:
    static constexpr Ms stalledRun = std::chrono::hours(24);

    // Degrees since the start, counted on across north.
    double degreesAt(Ms time) const {
        if (runs.empty()) {
            return from_;
        }
        const Run& run = runs.back();
        const Ms until = std::min(time, run.end);
        if (until <= since_) {
            return from_;
        }
        const double speed = stalled ? creep : speed_;
        return from_ +
               run.direction * speed * std::chrono::duration<double>(until - since_).count();
    }
    // Wherever it is now, it stands or goes on from there.
    void halt(Ms now) {
        from_ = degreesAt(now);
        since_ = now;
        if (turning()) {
            runs.back().end = now;
        }
    }

    const FakeTimers& clock_;
    double speed_;
    double from_;
    Ms since_{0};
};

} // namespace quelvo::testing
