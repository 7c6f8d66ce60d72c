// Go-to turns in simulated time: the rotation controller and the polling schedule on a fake
// clock, against the motor model of the simulated unit. The same random clicks go through
// the go-to that stops at ObjectAD/th and through the precise go-to, on a straight and a bent
// unit, with and without reading noise. Prints how far from its target each turn comes to
// rest (AD counts and degrees), how long it takes, the commands sent and the corrections.

#include "bench/core/control/SimulatedUnitLine.h"
#include "control/MainState.h"
#include "control/PollSchedule.h"
#include "control/PreciseGoTo.h"
#include "control/RotationController.h"
#include "model/AngleConversion.h"
#include "profile/ProfileKeys.h"
#include "sim/MotorModel.h"
#include "tests/support/FakeSettings.h"
#include "tests/support/FakeTimers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

namespace quelvo::control {
namespace {

using namespace std::chrono_literals;
using Ms = std::chrono::milliseconds;
using testing::FakeSettings;
using testing::FakeTimers;

constexpr Ms settleBeforeFirstClick = 2s;
// A go-to still turning after this long is given up and counted.
constexpr Ms goToLimit = 10min;
// How finely the time of coming to rest is found.
constexpr Ms restResolution = 10ms;
constexpr int clicks = 100;
constexpr unsigned seed = 20240601;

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
    model::Degree selector;
    int noiseAd;
};

// The unit both go-tos face: it coasts longer after a right turn than after a left one, by
// a different amount at each stop, and starts a moment after each turn command.
sim::MotorConfig BenchMotor(const Scenario& scenario) {
    sim::MotorConfig config;
    config.curve = scenario.curve;
    config.noiseAd = scenario.noiseAd;
    config.coast = 500ms;
    config.coastLeft = 400ms;
    config.coastVariation = 0.2;
    config.startDelay = 300ms;
    return config;
}

struct Outcome {
    // Only the clicks with a target: noise-free AD counts from the target, and degrees from
    // the clicked bearing.
    std::vector<double> adErrors;
    std::vector<double> degreeErrors;
    std::vector<double> seconds;
    long long driveCommands = 0;
    long long polls = 0;
    int corrections = 0;
    int withoutTarget = 0;
    int givenUp = 0;
};

// Counts what goes out before handing it on.
class CountingLink final : public CommandSink {
public:
    explicit CountingLink(bench::SimulatedUnitLine& link) : link_(link) {}
    bool portIsOpen() const override { return true; }
    void SendCommand(char letter) override {
        (letter == 'C' ? polls : drives) += 1;
        link_.SendCommand(letter);
    }
    long long drives = 0;
    long long polls = 0;

private:
    bench::SimulatedUnitLine& link_;
};

double BearingError(double clicked, double position) {
    const double difference = std::remainder(clicked - position, 360.0);
    return std::abs(difference);
}

Outcome Run(const Scenario& scenario, bool precise) {
    sim::MotorModel motor(BenchMotor(scenario));

    FakeSettings settings;
    settings.set(profile::keys::minAd, "30");
    settings.set(profile::keys::maxAd, "990");
    settings.set(profile::keys::degreeSelector, scenario.selector);
    settings.set(profile::keys::precise, precise ? 1 : 0);

    MainState state;
    bench::FitEquation(motor, state.equation);
    FakeTimers timers;
    bench::SimulatedUnitLine link(motor, timers, state, scenario.selector);
    CountingLink counting(link);
    NullMessages messages;
    NullRepaint repaint;
    RotationController controller(state, counting, timers, settings, messages);
    PollSchedule poll(state, counting, timers, settings, messages, repaint);
    PreciseGoTo preciseGoTo(state, counting, timers, settings, messages, controller,
                            [](std::string_view) {});
    timers.onTick(
        [&](TimerId id) { poll.OnTimer(id) || controller.OnTimer(id) || preciseGoTo.OnTimer(id); });

    const auto runUntil = [&](Ms deadline, const std::function<bool()>& done) {
        bench::RunUntil(timers, link, deadline, done, restResolution);
    };
    // At rest, and the precise go-to done with its settling and correction.
    const auto atRest = [&] {
        link.catchUp(timers.now());
        return !motor.isTurning() && !timers.isRunning(TimerId::preciseWatch);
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
        const long long drivesBefore = counting.drives;
        const auto candidates = model::BearingToAdCandidates(bearing, state.equation, settings);
        const bool turned = controller.StartTurnToTarget(candidates);
        runUntil(start + goToLimit, atRest);
        if (!atRest()) {
            ++outcome.givenUp;
            controller.OnStop();
            runUntil(timers.now() + goToLimit, atRest);
        }
        if (!turned) {
            ++outcome.withoutTarget;
            continue;
        }
        const int restAd = motor.adAt(motor.positionDegrees());
        outcome.adErrors.push_back(std::abs(restAd - state.targetAd));
        outcome.degreeErrors.push_back(BearingError(bearing, motor.positionDegrees()));
        outcome.seconds.push_back(std::chrono::duration<double>(timers.now() - start).count());
        outcome.driveCommands += counting.drives - drivesBefore;
        outcome.corrections += preciseGoTo.corrected() ? 1 : 0;
    }
    outcome.polls = counting.polls;
    return outcome;
}

} // namespace
} // namespace quelvo::control

namespace {

// The value below which the share of values lies (nearest rank); not a number for none.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return std::nan("");
    }
    std::sort(values.begin(), values.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace

int main() {
    using namespace quelvo;
    using sim::AdCurve;
    const control::Scenario scenarios[] = {
        {"straight, linear", AdCurve::linear, model::linearDegree, 0},
        {"straight, linear, noise 2", AdCurve::linear, model::linearDegree, 2},
        {"bent, cubic", AdCurve::bent, model::cubicDegree, 0},
        {"bent, cubic, noise 2", AdCurve::bent, model::cubicDegree, 2},
    };
    std::printf("%d random clicks (seed %u) per row, one after the other; AZ 30..990; poll 500 ms, "
                "threshold 10 AD; the unit turns 6 deg/s, coasts 0.5 s (right) and 0.4 s (left) "
                "+-20%%, starts 0.3 s after a turn command, replies after %lld ms and reads AD "
                "30..990 over 0..360 deg\n",
                control::clicks, control::seed,
                static_cast<long long>(bench::replyLatency.count()));
    std::printf("AD: noise-free counts between target and rest; deg: clicked bearing to rest; "
                "time: click to rest (precise: to the end of settling and correction); cmds: "
                "drive commands per click; polls: all C commands of the row\n");
    std::printf("%-26s %-9s %6s %6s %6s %7s %7s %7s %7s %7s %6s %6s %5s %6s %5s\n",
                "unit, equation", "go-to", "AD med", "AD p90", "AD max", "deg med", "deg p90",
                "deg max", "t med", "t max", "cmds", "polls", "corr", "no tgt", "stuck");
    for (const auto& scenario : scenarios) {
        for (const bool precise : {false, true}) {
            const control::Outcome outcome = control::Run(scenario, precise);
            const auto turns = std::max<std::size_t>(outcome.adErrors.size(), 1);
            std::printf("%-26s %-9s %6.1f %6.1f %6.1f %7.2f %7.2f %7.2f %7.1f %7.1f %6.2f %6lld "
                        "%5d %6d %5d\n",
                        scenario.name, precise ? "precise" : "specified",
                        Percentile(outcome.adErrors, 0.5), Percentile(outcome.adErrors, 0.9),
                        Percentile(outcome.adErrors, 1.0), Percentile(outcome.degreeErrors, 0.5),
                        Percentile(outcome.degreeErrors, 0.9),
                        Percentile(outcome.degreeErrors, 1.0), Percentile(outcome.seconds, 0.5),
                        Percentile(outcome.seconds, 1.0),
                        static_cast<double>(outcome.driveCommands) / static_cast<double>(turns),
                        outcome.polls, outcome.corrections, outcome.withoutTarget, outcome.givenUp);
        }
    }
    std::printf("corr: corrections made; no tgt: clicks without a usable candidate (the rotator "
                "is stopped where it is); stuck: go-tos still turning after %lld s\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::seconds>(control::goToLimit).count()));
    return 0;
}
