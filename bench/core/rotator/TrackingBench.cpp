// A tracker's go-tos in simulated time: "P az el" once a second, as Gpredict sends them, to the
// interface unit's driver (the rotation controller, the polling schedule and the precise go-to on
// the fake clock, against the simulated unit's motor model), once straight to the driver as
// before stepping and once through the stepping rotator with [Tracking] tolerance 3 and
// interval 2. Targets: a low pass of a satellite in low orbit (10 minutes, 150 degrees of
// azimuth, fastest at its middle), a high one (170 degrees), and the Sun for the hour after it
// rises. Prints the motor's starts (a turn command to a stopped motor, or a reversal), the drive
// commands sent, and the pointing error (the rotator's true bearing from the target's, every
// 100 ms): mean and worst.

#include "bench/core/control/SimulatedUnitLine.h"
#include "bench/support/PrintedMessages.h"
#include "control/MainState.h"
#include "control/PollSchedule.h"
#include "control/PreciseGoTo.h"
#include "control/RotationController.h"
#include "profile/ProfileKeys.h"
#include "rotator/SteppingRotator.h"
#include "rotator/UnitRotator.h"
#include "sim/MotorModel.h"
#include "tests/support/FakeSettings.h"
#include "tests/support/FakeTimers.h"
#include "tests/support/RecordingPorts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string_view>

namespace quelvo::rotator {
namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;
using testing::FakeSettings;
using testing::FakeTimers;

constexpr Ms requestPeriod = 1s;
constexpr Ms samplePeriod = 100ms;
constexpr Ms resolution = 10ms;
constexpr Ms settle = 2s;
constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

// A target's azimuth at a time in seconds from the start.
using Path = std::function<double(double seconds)>;

struct Target {
    const char* name;
    std::chrono::seconds duration;
    Path azimuth;
};

// A satellite crossing the sky on a straight line past the station: its azimuth turns by
// atan(v t / d) about the moment of closest approach, fastest there, sweep degrees in all.
Target Pass(const char* name, std::chrono::minutes duration, double from, double sweep) {
    const double half = std::chrono::duration<double>(duration).count() / 2.0;
    const double pace = std::tan(sweep / 2.0 / degreesPerRadian) / half;
    return {name, duration, [=](double seconds) {
                return from + sweep / 2.0 + degreesPerRadian * std::atan(pace * (seconds - half));
            }};
}

// The Sun's azimuth from its rising, at 35 degrees north near an equinox: 15 degrees an hour
// times the sine of the latitude at the horizon, about 8.6 degrees an hour, a little more as it
// climbs.
Target SunAfterRising() {
    const double latitude = 35.0 / degreesPerRadian;
    const double hourAngleRate = 15.0 / 3600.0 / degreesPerRadian;
    return {"Sun, first hour", 60min, [=](double seconds) {
                // Declination 0: from the hour angle, the altitude and azimuth of the Sun.
                const double hourAngle = -std::numbers::pi / 2.0 + hourAngleRate * seconds;
                const double east = -std::sin(hourAngle);
                const double north = -std::cos(hourAngle) * std::sin(latitude);
                return degreesPerRadian * std::atan2(east, north);
            }};
}

// Counts the motor's starts among the drive commands: a turn command to a stopped motor, or
// one that reverses it.
class CountingLine final : public control::CommandSink {
public:
    CountingLine(bench::SimulatedUnitLine& line, const sim::MotorModel& motor)
        : line_(line), motor_(motor) {}
    bool portIsOpen() const override { return true; }
    void SendCommand(char letter) override {
        if (letter != 'C') {
            ++drives;
            const sim::Drive now = motor_.drive();
            const sim::Drive wanted = letter == 'R'   ? sim::Drive::right
                                      : letter == 'L' ? sim::Drive::left
                                                      : sim::Drive::stopped;
            starts += wanted != sim::Drive::stopped && wanted != now ? 1 : 0;
        }
        line_.SendCommand(letter);
    }
    long long drives = 0;
    long long starts = 0;

private:
    bench::SimulatedUnitLine& line_;
    const sim::MotorModel& motor_;
};

struct Outcome {
    long long starts = 0;
    long long drives = 0;
    double meanError = 0.0;
    double worstError = 0.0;
};

// The unit the go-tos face: 6 degrees a second, straight AD 30..990 over 0..360 degrees; it
// coasts longer after a right turn than after a left one, by a different amount at each stop,
// and starts a moment after each turn command.
sim::MotorConfig BenchMotor(double startDegrees) {
    sim::MotorConfig config;
    config.curve = sim::AdCurve::linear;
    config.coast = 500ms;
    config.coastLeft = 400ms;
    config.coastVariation = 0.2;
    config.startDelay = 300ms;
    config.startDegrees = startDegrees;
    return config;
}

Outcome Run(const Target& target, bool precise, bool stepped) {
    sim::MotorModel motor(BenchMotor(target.azimuth(0.0)));
    FakeSettings settings;
    settings.set(profile::keys::minAd, "30");
    settings.set(profile::keys::maxAd, "990");
    settings.set(profile::keys::degreeSelector, model::linearDegree);
    settings.set(profile::keys::precise, precise ? 1 : 0);
    control::MainState state;
    bench::FitEquation(motor, state.equation);
    FakeTimers timers;
    bench::SimulatedUnitLine line(motor, timers, state, model::linearDegree);
    CountingLine counting(line, motor);
    bench::PrintedMessages messages;
    testing::RecordingRepaints repaint;
    control::RotationController controller(state, counting, timers, settings, messages);
    control::PollSchedule poll(state, counting, timers, settings, messages, repaint);
    control::PreciseGoTo preciseGoTo(state, counting, timers, settings, messages, controller,
                                     [](std::string_view) {});
    UnitRotator unit(controller, state, counting, settings, "bench", nullptr);
    SteppingRotator stepping(unit, timers, settings);
    timers.onTick([&](control::TimerId id) {
        poll.OnTimer(id) || controller.OnTimer(id) || preciseGoTo.OnTimer(id) ||
            stepping.onTimer(id);
    });
    Rotator& driven = stepped ? static_cast<Rotator&>(stepping) : unit;

    poll.start();
    controller.OnStop();
    bench::RunUntil(
        timers, line, settle, [] { return false; }, resolution);
    counting.starts = 0;
    counting.drives = 0;

    Outcome outcome;
    long long samples = 0;
    const Ms start = timers.now();
    const Ms end = start + std::chrono::duration_cast<Ms>(target.duration);
    Ms nextRequest = start;
    for (Ms at = start; at <= end; at += samplePeriod) {
        bench::RunUntil(
            timers, line, at, [] { return false; }, resolution);
        const double seconds = std::chrono::duration<double>(at - start).count();
        if (at >= nextRequest) {
            driven.turnTo(std::fmod(target.azimuth(seconds) + 360.0, 360.0));
            nextRequest += requestPeriod;
        }
        line.catchUp(at);
        const double error =
            std::abs(std::remainder(motor.positionDegrees() - target.azimuth(seconds), 360.0));
        outcome.meanError += error;
        outcome.worstError = std::max(outcome.worstError, error);
        ++samples;
    }
    outcome.meanError /= static_cast<double>(samples);
    outcome.starts = counting.starts;
    outcome.drives = counting.drives;
    return outcome;
}

} // namespace
} // namespace quelvo::rotator

int main() {
    using namespace quelvo::rotator;
    const Target targets[] = {
        Pass("Low pass, 10 min", 10min, 100.0, 150.0),
        Pass("High pass, 10 min", 10min, 100.0, 170.0),
        SunAfterRising(),
    };
    std::printf("P once a second; the unit turns 6 deg/s, coasts 0.5 s (right) and 0.4 s (left) "
                "+-20%%, starts 0.3 s after a turn command; poll 500 ms, ObjectAD/th 10; stepped: "
                "[Tracking] tolerance 3, interval 2\n");
    std::printf("starts: turn commands to a stopped motor or reversing it; drives: R, L and A "
                "sent; error: the rotator's bearing from the target's, every 100 ms (deg)\n");
    std::printf("%-20s %6s %9s %-9s %7s %7s %8s %8s\n", "target", "travel", "peak/s", "go-to",
                "starts", "drives", "err mean", "err max");
    for (const auto& target : targets) {
        const double seconds = std::chrono::duration<double>(target.duration).count();
        const double travel = std::abs(target.azimuth(seconds) - target.azimuth(0.0));
        double peak = 0.0;
        for (double t = 0.0; t < seconds; t += 1.0) {
            peak = std::max(peak, std::abs(target.azimuth(t + 1.0) - target.azimuth(t)));
        }
        for (const bool precise : {false, true}) {
            for (const bool stepped : {false, true}) {
                const Outcome outcome = Run(target, precise, stepped);
                std::printf("%-20s %6.1f %9.3f %-9s %7lld %7lld %8.2f %8.2f\n", target.name, travel,
                            peak,
                            stepped ? (precise ? "precise+" : "specified+")
                                    : (precise ? "precise" : "specified"),
                            outcome.starts, outcome.drives, outcome.meanError, outcome.worstError);
                // The controller's warnings go to standard error: each beside its row.
                std::fflush(stdout);
            }
        }
    }
    std::printf("go-to: the driver's (specified: the stop within ObjectAD/th; precise: [Goto] "
                "precise 1), + through the stepping rotator\n");
    return 0;
}
