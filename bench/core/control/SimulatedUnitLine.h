#pragma once
// The serial line and the interface unit in simulated time, for the benchmarks that drive the
// controller on the fake clock against the simulated unit's motor model: commands drive the
// motor at once, each poll is answered after replyLatency, and the reader's conversion lands in
// the window's state. And the operator's calibration of such a unit.

#include "control/ControlPorts.h"
#include "control/MainState.h"
#include "model/AngleConversion.h"
#include "model/CalibrationFit.h"
#include "sim/MotorModel.h"
#include "tests/support/FakeTimers.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>

namespace quelvo::bench {

// A reply line of 7 bytes takes about 1.2 ms at 57600 baud; the unit's conversion and the
// reader's byte-wise reads add the rest.
inline constexpr std::chrono::milliseconds replyLatency{20};

class SimulatedUnitLine final : public control::CommandSink {
public:
    using Ms = std::chrono::milliseconds;

    SimulatedUnitLine(sim::MotorModel& motor, const testing::FakeTimers& clock,
                      control::MainState& state, int selector)
        : motor_(motor), clock_(clock), state_(state), selector_(selector) {}

    bool portIsOpen() const override { return true; }
    void SendCommand(char letter) override {
        catchUp(clock_.now());
        if (letter == 'C') {
            pending_.push_back(clock_.now() + replyLatency);
        } else {
            motor_.command(letter);
        }
    }

    std::optional<Ms> nextReply() const {
        return pending_.empty() ? std::nullopt : std::optional(pending_.front());
    }
    void deliverReply() {
        catchUp(pending_.front());
        pending_.pop_front();
        const int ad = motor_.adValue();
        state_.currentAd = ad;
        state_.currentBearing = model::AdToBearing(ad, selector_, state_.equation);
    }
    // The motor moved on to time.
    void catchUp(Ms time) {
        if (time > motorTime_) {
            motor_.advance(time - motorTime_);
            motorTime_ = time;
        }
    }

private:
    sim::MotorModel& motor_;
    const testing::FakeTimers& clock_;
    control::MainState& state_;
    int selector_;
    Ms motorTime_{0};
    std::deque<Ms> pending_;
};

// Timer ticks and replies in time order, until done() or the deadline; done is asked at least
// every resolution.
inline void RunUntil(testing::FakeTimers& timers, SimulatedUnitLine& line,
                     std::chrono::milliseconds deadline, const std::function<bool()>& done,
                     std::chrono::milliseconds resolution) {
    while (timers.now() < deadline && !done()) {
        const auto step = std::min(timers.now() + resolution, deadline);
        const auto nextTick = std::min(timers.nextDue().value_or(step), step);
        const auto reply = line.nextReply();
        if (reply && *reply <= nextTick) {
            timers.advanceTo(*reply);
            line.deliverReply();
        } else {
            timers.advanceTo(nextTick);
        }
    }
}

// Calibration bearings an operator might take: spread over the turn, clear of north, and not
// placed symmetrically (a symmetric set fits the S-shaped curve with a quadratic term of
// rounding noise alone).
inline constexpr std::array<double, 5> calibrationBearings{15, 100, 170, 250, 340};

// The equation the operator's calibration at those bearings gives for the motor's unit, of the
// degree the settings select; the benchmark ends when no fit comes out.
inline void FitEquation(const sim::MotorModel& motor, model::CompensationEquation& equation) {
    model::PointList points;
    for (const double bearing : calibrationBearings) {
        points.points[points.count++] = {static_cast<double>(motor.adAt(bearing)), bearing};
    }
    const auto fit = model::FitCalibrationPoints(points, 0);
    if (!fit.sets) {
        std::fprintf(stderr, "calibration fit failed\n");
        std::exit(1);
    }
    equation.setLinear(fit.sets->linear);
    equation.setQuadratic(fit.sets->xx2);
    equation.setCubic(fit.sets->xx3);
}

} // namespace quelvo::bench
