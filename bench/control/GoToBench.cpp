// Go-to turns in simulated time: the rotation controller and the polling schedule on a fake
// clock, against the motor model of the simulated unit. Prints how far from the clicked
// bearing the antenna comes to rest, and how long each turn takes, for random clicks.

#include "control/MainState.h"
#include "control/PollSchedule.h"
#include "control/RotationController.h"
#include "model/AngleConversion.h"
#include "model/CalibrationFit.h"
#include "profile/ProfileKeys.h"
#include "sim/MotorModel.h"
#include "tests/support/FakeSettings.h"
#include "tests/support/FakeTimers.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace quelvo {
namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;
using testing::FakeSettings;
using testing::FakeTimers;

// A reply line of 7 bytes takes about 1.2 ms at 57600 baud; the unit's conversion and the
// reader's byte-wise reads add the rest.
constexpr Ms replyLatency = 20ms;
constexpr Ms settleBeforeFirstClick = 2s;
// A go-to still turning after this long is given up and counted.
constexpr Ms goToLimit = 10min;
// How finely the time of coming to rest is found.
constexpr Ms restResolution = 10ms;
constexpr int clicks = 100;
constexpr unsigned seed = 20240601;
// Calibration bearings an operator might take: spread over the turn, clear of north, and
// not placed symmetrically (a symmetric set fits the S-shaped curve with a quadratic term
// of rounding noise alone).
constexpr std::array<double, 5> calibrationBearings{15, 100, 170, 250, 340};

// The serial line and the unit: commands drive the motor at once, each poll is answered
// after replyLatency, and the reader's conversion lands in the state.
class SimulatedLink final : public CommandSink {
public:
    SimulatedLink(sim::MotorModel& motor, const FakeTimers& clock, MainState& state, int selector)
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
        state_.currentBearing = AdToBearing(ad, selector_, state_.equation);
    }
    void catchUp(Ms time) {
        if (time > motorTime_) {
            motor_.advance(time - motorTime_);
            motorTime_ = time;
        }
    }

private:
    sim::MotorModel& motor_;
    const FakeTimers& clock_;
    MainState& state_;
    int selector_;
    Ms motorTime_{0};
    std::deque<Ms> pending_;
};

class NullMessages final : public MessageSink {
public:
    void showWarning(std::string_view) override {}
};

class NullRepaint final : public RepaintSink {
public:
    void requestRepaint(bool) override {}
};

struct Scenario {
    const char* name;
    sim::AdCurve curve;
    Degree selector;
    // AZ/min and AZ/max as the operator typed them.
    const char* minAd;
    const char* maxAd;
};

struct Outcome {
    std::vector<double> errors; // degrees, absolute
    // Only the turns that had a target and were stopped by their watch.
    std::vector<double> stoppedErrors;
    std::vector<double> seconds;
    int withoutTarget = 0;
    int heldAtEndStop = 0;
    int givenUp = 0;
    Ms simulated{0};
};

double BearingError(double clicked, double position) {
    const double difference = std::remainder(clicked - position, 360.0);
    return std::abs(difference);
}

void FitEquation(const sim::MotorModel& motor, CompensationEquation& equation) {
    PointList points;
    for (const double bearing : calibrationBearings) {
        points.points[points.count++] = {static_cast<double>(motor.adAt(bearing)), bearing};
    }
    const auto fit = FitCalibrationPoints(points, 0);
    if (!fit.sets) {
        std::fprintf(stderr, "calibration fit failed\n");
        std::exit(1);
    }
    equation.setLinear(fit.sets->linear);
    equation.setQuadratic(fit.sets->xx2);
    equation.setCubic(fit.sets->xx3);
}

Outcome Run(const Scenario& scenario) {
    sim::MotorConfig config;
    config.curve = scenario.curve;
    sim::MotorModel motor(config);

    FakeSettings settings;
    settings.set(keys::minAd, scenario.minAd);
    settings.set(keys::maxAd, scenario.maxAd);
    settings.set(keys::degreeSelector, scenario.selector);

    MainState state;
    FitEquation(motor, state.equation);
    FakeTimers timers;
    SimulatedLink link(motor, timers, state, scenario.selector);
    NullMessages messages;
    NullRepaint repaint;
    RotationController controller(state, link, timers, settings, messages);
    PollSchedule poll(state, link, timers, settings, messages, repaint);
    timers.onTick([&](TimerId id) { poll.OnTimer(id) || controller.OnTimer(id); });

    // Events in time order, timer ticks and replies, until `done` or the deadline; `done` is
    // asked at least every restResolution.
    const auto runUntil = [&](Ms deadline, const std::function<bool()>& done) {
        while (timers.now() < deadline && !done()) {
            const Ms step = std::min(timers.now() + restResolution, deadline);
            const Ms nextTick = std::min(timers.nextDue().value_or(step), step);
            const auto reply = link.nextReply();
            if (reply && *reply <= nextTick) {
                timers.advanceTo(*reply);
                link.deliverReply();
            } else {
                timers.advanceTo(nextTick);
            }
        }
    };
    const auto atRest = [&] {
        link.catchUp(timers.now());
        return !motor.isTurning();
    };

    poll.start();
    controller.OnStop();
    runUntil(settleBeforeFirstClick, [] { return false; });

    Outcome outcome;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> anyBearing(0.0, 360.0);
    for (int click = 0; click < clicks; ++click) {
        const double bearing = anyBearing(random);
        const Ms start = timers.now();
        const auto candidates = BearingToAdCandidates(bearing, state.equation, settings);
        const bool turned = controller.StartTurnToTarget(candidates);
        if (!turned) {
            ++outcome.withoutTarget;
        }
        runUntil(start + goToLimit, atRest);
        if (!atRest()) {
            ++outcome.givenUp;
            controller.OnStop();
            runUntil(timers.now() + goToLimit, atRest);
        }
        const bool held = motor.drive() != sim::Drive::stopped;
        if (held) {
            ++outcome.heldAtEndStop;
        }
        outcome.errors.push_back(BearingError(bearing, motor.positionDegrees()));
        if (turned && !held) {
            outcome.stoppedErrors.push_back(outcome.errors.back());
        }
        outcome.seconds.push_back(std::chrono::duration<double>(timers.now() - start).count());
    }
    outcome.simulated = timers.now();
    return outcome;
}

} // namespace
} // namespace quelvo

namespace {

// Both give not-a-number for an empty list.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return std::nan("");
    }
    std::sort(values.begin(), values.end());
    const auto middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

double Worst(const std::vector<double>& values) {
    return values.empty() ? std::nan("") : *std::max_element(values.begin(), values.end());
}

} // namespace

int main() {
    using namespace quelvo;
    using sim::AdCurve;
    const Scenario scenarios[] = {
        {"straight, linear, AZ 0..1023", AdCurve::linear, linearDegree, "0", "1023"},
        {"straight, linear, AZ 30..990", AdCurve::linear, linearDegree, "30", "990"},
        {"bent, cubic, AZ 0..1023", AdCurve::bent, cubicDegree, "0", "1023"},
        {"bent, cubic, AZ 30..990", AdCurve::bent, cubicDegree, "30", "990"},
        {"bent, quadratic, AZ 0..1023", AdCurve::bent, quadraticDegree, "0", "1023"},
        {"bent, linear, AZ 0..1023", AdCurve::bent, linearDegree, "0", "1023"},
    };
    std::printf("%d random clicks per row, one after the other; poll 500 ms, threshold 10 AD, "
                "6 deg/s, coasting 0.5 s, reply latency %lld ms; the motor reads AD 30..990 "
                "over 0..360 deg\n",
                clicks, static_cast<long long>(replyLatency.count()));
    std::printf("error: degrees between the clicked bearing and where the antenna comes to rest "
                "(all clicks; and only those stopped at a target); time: click to rest\n");
    std::printf("%-30s %8s %8s %9s %9s %8s %8s %7s %6s %5s %8s\n", "curve, equation, range",
                "err med", "err max", "stop med", "stop max", "time med", "time max", "sim s",
                "no tgt", "held", "wall ms");
    for (const auto& scenario : scenarios) {
        const auto wallStart = std::chrono::steady_clock::now();
        const Outcome outcome = Run(scenario);
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
                .count();
        std::printf("%-30s %8.2f %8.2f %9.2f %9.2f %8.1f %8.1f %7.0f %6d %5d %8.1f\n",
                    scenario.name, Median(outcome.errors), Worst(outcome.errors),
                    Median(outcome.stoppedErrors), Worst(outcome.stoppedErrors),
                    Median(outcome.seconds), Worst(outcome.seconds),
                    std::chrono::duration<double>(outcome.simulated).count(), outcome.withoutTarget,
                    outcome.heldAtEndStop, wall);
        if (outcome.givenUp > 0) {
            std::printf("  %d go-to turns still turning after %lld s\n", outcome.givenUp,
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::seconds>(goToLimit).count()));
        }
    }
    std::printf("no tgt: clicks without a usable candidate (the rotator is stopped where it is); "
                "held: turns driven into an end stop toward a candidate it cannot reach\n");
    return 0;
}
