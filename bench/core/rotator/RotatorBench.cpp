// bench_rotator [READINGS [COMMANDS]] [--baseline REPLY_US GAP_REPLY_US COMMAND_US]
// Both rotator drivers side by side, each on a controller that the benchmark plays at the far
// end of its line (ControllerLine.h):
//  - controller reply to needle: from the moment the controller writes its position reply to
//    the moment the new bearing is in MainState::currentBearing, where the needle is drawn
//    from, and to the moment the window's thread has it (the direction box's text): median and
//    99th percentile over READINGS readings (default 300);
//  - command to line: from the window thread's call of Rotator::move(moveRight) (the R button)
//    and of stop() to the command's last byte read at the controller's end: median and 99th
//    percentile over COMMANDS turns (default 100), each stopped twice: once on a driver that
//    has sent everything before (the stop on its own), once as soon as the R is on the line (a
//    stop right behind R, which waits for whatever the driver still sends or paces after it).
// The interface unit is its SerialLink, RotationController and UnitRotator, polled with "C" by
// its PollSchedule; Hamlib's models GS-232B (603) and Rot2Prog (901, readings only: it has no
// turn) are a HamlibRotator on a HamlibWorker. The poll timer ticks when the benchmark says,
// one reading at a time, on a thread standing for the window's.
// --baseline takes bench/win32/ComReadBaseline's medians on the same line (a reply to a
// ReadFile that returns at once, to one ended by a 1 ms gap, WriteFile to the line), and each
// driver's medians are printed beside them as a ratio and a difference: the driver's share
// beyond the system's own.
#include "bench/core/rotator/ControllerLine.h"
#include "bench/core/rotator/WallClock.h"
#include "bench/core/rotator/WindowThread.h"
#include "bench/support/Percentile.h"
#include "bench/support/PrintedMessages.h"
#include "control/ControlPorts.h"
#include "control/MainState.h"
#include "control/PollSchedule.h"
#include "control/RotationController.h"
#include "link/ReaderEventsBridge.h"
#include "link/SerialLink.h"
#include "model/CompensationEquation.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "rotator/Rotator.h"
#include "rotator/UnitRotator.h"
#include "rotator/hamlib/HamlibRotator.h"
#include "rotator/hamlib/HamlibWorker.h"
#include "tests/support/FakeTimers.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace quelvo;
using namespace std::chrono_literals;
using bench::Awaited;
using bench::WallNanoseconds;

// A reading or a command not seen by then is lost.
constexpr auto lineDeadline = 2s;
constexpr auto openDeadline = 10s;
constexpr auto openRecheck = 10ms;
constexpr int defaultReadings = 300;
constexpr int defaultCommands = 100;
// Longer than a driver takes to finish a command: Hamlib paces each write of the GS-232B with a
// pause of its model's (50 ms), after the command and after the empty line that follows it.
constexpr auto commandSettle = 200ms;
constexpr double nanosecondsPerMicrosecond = 1000.0;

// Where a new bearing reached the window's thread: the direction box's text, shown there by
// either driver. Written on the window's thread, read by the benchmark's.
struct WindowShown {
    void shown() {
        at.store(WallNanoseconds());
        count.fetch_add(1);
    }
    std::atomic<std::int64_t> at{0};
    std::atomic<int> count{0};
};

// What a driver under test is given; it lives on the window's thread.
struct Rig {
    profile::Profile& profile;
    control::MainState& state;
    bench::WindowThread& window;
    WindowShown& shown;
    const bench::ControllerLine& line;
};

// A driver, made, called and destroyed on the window's thread. Destroying it stops the
// rotator and closes the line.
class Driver {
public:
    virtual ~Driver() = default;
    virtual void open() = 0;
    virtual bool isOpen() const = 0;
    // The poll timer's tick.
    virtual void poll() = 0;
    virtual rotator::Rotator& rotator() = 0;
};

class UnitDriver final : public Driver {
public:
    explicit UnitDriver(const Rig& rig)
        : rig_(rig), events_(rig.window, {[this](const std::string&) { rig_.shown.shown(); },
                                          [](const std::string&) {}, [](const std::string&) {},
                                          [](link::LinkState) {}}),
          link_(rig.profile, rig.state, events_, messages_),
          controller_(rig.state, link_, timers_, rig.profile, messages_),
          schedule_(rig.state, link_, timers_, rig.profile, messages_, repaints_),
          rotator_(controller_, rig.state, link_, rig.profile, "interface unit", nullptr) {}
    // As the window does: a stop before the port closes.
    ~UnitDriver() override { rotator_.stop(); }

    void open() override {
        const int number = rig_.line.comPortNumber();
        if (!rig_.line.devicePath().empty()) {
            link_.setDeviceOverride("COM" + std::to_string(number + 1), rig_.line.devicePath());
        }
        link_.OpenConfiguredPort(number);
    }
    bool isOpen() const override { return link_.portIsOpen(); }
    void poll() override { schedule_.OnTimer(control::TimerId::poll); }
    rotator::Rotator& rotator() override { return rotator_; }

private:
    Rig rig_;
    bench::PrintedMessages messages_;
    testing::FakeTimers timers_;
    testing::RecordingRepaints repaints_;
    link::ReaderEventsBridge events_;
    link::SerialLink link_;
    control::RotationController controller_;
    control::PollSchedule schedule_;
    rotator::UnitRotator rotator_;
};

class HamlibDriver final : public Driver {
public:
    HamlibDriver(const Rig& rig, int model, int speed)
        : rotator_(Ports(rig), Place(rig.line, model, speed), 0.0, "Hamlib") {}

    void open() override { rotator_.start(); }
    bool isOpen() const override { return rotator_.linkState() == link::LinkState::open; }
    void poll() override { rotator_.onTimer(control::TimerId::poll); }
    rotator::Rotator& rotator() override { return rotator_; }

private:
    rotator::HamlibRotator::Ports Ports(const Rig& rig) {
        const auto nothing = [](std::string_view) {};
        rotator::HamlibRotator::Views views{
            [&shown = rig.shown](std::string_view) { shown.shown(); }, nothing, nothing, nothing,
            [] {}};
        return {rig.state,
                timers_,
                messages_,
                repaints_,
                rig.profile,
                std::move(views),
                [&window = rig.window](rotator::ControllerLink::Events events) {
                    return std::make_unique<rotator::HamlibWorker>(window, std::move(events));
                }};
    }
    static rotator::ControllerPlace Place(const bench::ControllerLine& line, int model, int speed) {
        const std::string path = line.devicePath().empty()
                                     ? "COM" + std::to_string(line.comPortNumber() + 1)
                                     : line.devicePath().string();
        return {model, path, speed};
    }

    bench::PrintedMessages messages_;
    testing::FakeTimers timers_;
    testing::RecordingRepaints repaints_;
    rotator::HamlibRotator rotator_;
};

struct DriverCase {
    const char* name;
    sim::Protocol protocol;
    bool turns;
    std::function<std::unique_ptr<Driver>(const Rig&)> make;
};

// Microseconds, each sample in the order taken.
struct Sample {
    std::vector<double> values;
    int lost = 0;

    void add(std::optional<std::int64_t> from, std::optional<std::int64_t> to) {
        if (from && to) {
            values.push_back(static_cast<double>(*to - *from) / nanosecondsPerMicrosecond);
        } else {
            ++lost;
        }
    }
    double median() const { return bench::Percentile(values, 0.5); }
    double p99() const { return bench::Percentile(values, 0.99); }
};

struct Figures {
    Sample toBearing;
    Sample toWindow;
    Sample turn;
    Sample stop;
    Sample stopBehindTurn;
};

struct Reading {
    int bearing = 0;
    std::int64_t inState = 0;
    std::int64_t atWindow = 0;
};

template <class Condition> bool SpinUntil(Condition condition, std::int64_t deadline) {
    // Yields while it watches, so that on a small machine the threads it watches are not starved.
    while (!condition()) {
        if (WallNanoseconds() >= deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

std::int64_t After(std::chrono::nanoseconds wait) {
    return WallNanoseconds() + wait.count();
}

std::vector<Reading> TakeReadings(const Rig& rig, Driver& driver, int count) {
    std::vector<Reading> readings;
    for (int i = 0; i < count; ++i) {
        const int before = rig.state.currentBearing.load();
        const int shownBefore = rig.shown.count.load();
        rig.window.post([&driver] { driver.poll(); });
        const std::int64_t deadline = After(lineDeadline);
        if (!SpinUntil([&] { return rig.state.currentBearing.load() != before; }, deadline)) {
            continue;
        }
        Reading reading;
        reading.inState = WallNanoseconds();
        reading.bearing = rig.state.currentBearing.load();
        if (SpinUntil([&] { return rig.shown.count.load() != shownBefore; }, deadline)) {
            reading.atWindow = rig.shown.at.load();
        }
        readings.push_back(reading);
    }
    return readings;
}

// A command from the window's thread, and when it reached the line.
void TimeCommand(const Rig& rig, const std::function<void()>& command, Awaited awaited,
                 Sample& sample) {
    const std::int64_t called = rig.window.call([&command] {
        const std::int64_t at = WallNanoseconds();
        command();
        return at;
    });
    sample.add(called, rig.line.waitForCommand(awaited, called, lineDeadline));
}

std::optional<Figures> Measure(const DriverCase& driverCase, profile::Profile& profile,
                               int readingCount, int commandCount) {
    const bench::ControllerLine line(driverCase.protocol);
    control::MainState state;
    state.equation.setLinear(bench::unitEquation);
    WindowShown shown;
    bench::WindowThread window;
    const Rig rig{profile, state, window, shown, line};
    std::unique_ptr<Driver> driver = window.call([&] { return driverCase.make(rig); });
    window.call([&] { driver->open(); });
    const auto openBy = std::chrono::steady_clock::now() + openDeadline;
    while (!window.call([&] { return driver->isOpen(); })) {
        if (std::chrono::steady_clock::now() >= openBy) {
            std::printf("%s: the driver did not open its line\n", driverCase.name);
            window.call([&] { driver.reset(); });
            return std::nullopt;
        }
        std::this_thread::sleep_for(openRecheck);
    }

    const std::vector<Reading> readings = TakeReadings(rig, *driver, readingCount);
    Figures figures;
    const auto turn = [&] { driver->rotator().move(rotator::moveRight); };
    const auto stop = [&] { driver->rotator().stop(); };
    for (int i = 0; driverCase.turns && i < commandCount; ++i) {
        TimeCommand(rig, turn, Awaited::turnRight, figures.turn);
        std::this_thread::sleep_for(commandSettle);
        TimeCommand(rig, stop, Awaited::stop, figures.stop);
        std::this_thread::sleep_for(commandSettle);
        TimeCommand(rig, turn, Awaited::turnRight, figures.turn);
        TimeCommand(rig, stop, Awaited::stop, figures.stopBehindTurn);
        std::this_thread::sleep_for(commandSettle);
    }
    // The closing stop comes after every reply on the line: once it is there, so are they.
    const std::int64_t closed = window.call([&] {
        const std::int64_t at = WallNanoseconds();
        driver.reset();
        return at;
    });
    line.waitForCommand(Awaited::stop, closed, lineDeadline);

    const std::vector<bench::LineEvent> events = line.events();
    for (const Reading& reading : readings) {
        const auto written = bench::ReplyWritten(events, reading.bearing, reading.inState);
        figures.toBearing.add(written, reading.inState);
        figures.toWindow.add(written, reading.atWindow != 0 ? std::optional(reading.atWindow)
                                                            : std::nullopt);
    }
    figures.toBearing.lost += readingCount - static_cast<int>(readings.size());
    figures.toWindow.lost += readingCount - static_cast<int>(readings.size());
    return figures;
}

struct Baseline {
    double reply = 0.0;
    double gapEndedReply = 0.0;
    double command = 0.0;
};

struct Options {
    int readings = defaultReadings;
    int commands = defaultCommands;
    std::optional<Baseline> baseline;
};

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    std::vector<std::string_view> counts;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--baseline" && i + 3 < argc) {
            options.baseline =
                Baseline{std::atof(argv[i + 1]), std::atof(argv[i + 2]), std::atof(argv[i + 3])};
            i += 3;
        } else if (!argument.empty() && argument[0] != '-') {
            counts.push_back(argument);
        } else {
            return std::nullopt;
        }
    }
    if (counts.size() > 2) {
        return std::nullopt;
    }
    if (!counts.empty()) {
        options.readings = std::atoi(counts[0].data());
    }
    if (counts.size() > 1) {
        options.commands = std::atoi(counts[1].data());
    }
    return options.readings > 0 && options.commands > 0 ? std::optional(options) : std::nullopt;
}

void PrintPair(const Sample& sample) {
    std::printf(" %9.1f %9.1f", sample.median(), sample.p99());
}

void PrintShare(double median, double baseline) {
    std::printf("  %6.2f x %+9.1f us", baseline > 0.0 ? median / baseline : 0.0, median - baseline);
}

using Results = std::vector<std::pair<const DriverCase*, Figures>>;

void PrintTables(const Results& results, const Options& options) {
    std::printf("\n== controller reply to needle, microseconds (median, p99) over %d readings\n",
                options.readings);
    std::printf("%-26s %19s %19s %6s\n", "driver", "to currentBearing", "to window thread", "lost");
    for (const auto& [driverCase, figures] : results) {
        std::printf("%-26s", driverCase->name);
        PrintPair(figures.toBearing);
        PrintPair(figures.toWindow);
        std::printf(" %6d\n", figures.toBearing.lost);
    }
    std::printf("\n== command to line, microseconds (median, p99) over %d turns\n",
                options.commands);
    std::printf("%-26s %19s %19s %19s %6s\n", "driver", "R (move right)", "stop on its own",
                "stop right behind R", "lost");
    for (const auto& [driverCase, figures] : results) {
        if (driverCase->turns) {
            std::printf("%-26s", driverCase->name);
            PrintPair(figures.turn);
            PrintPair(figures.stop);
            PrintPair(figures.stopBehindTurn);
            std::printf(" %6d\n",
                        figures.turn.lost + figures.stop.lost + figures.stopBehindTurn.lost);
        }
    }
    if (!options.baseline) {
        return;
    }
    const Baseline& baseline = *options.baseline;
    std::printf("\n== beside the baseline's medians, microseconds: reply to ReadFile %.1f, to "
                "ReadFile ended by a 1 ms gap %.1f, WriteFile to line %.1f\n",
                baseline.reply, baseline.gapEndedReply, baseline.command);
    std::printf("%-26s %22s %22s %22s %22s\n", "driver", "reply to needle", "the same, gap read",
                "R to line", "stop to line");
    for (const auto& [driverCase, figures] : results) {
        std::printf("%-26s", driverCase->name);
        PrintShare(figures.toBearing.median(), baseline.reply);
        PrintShare(figures.toBearing.median(), baseline.gapEndedReply);
        if (driverCase->turns) {
            PrintShare(figures.turn.median(), baseline.command);
            PrintShare(figures.stop.median(), baseline.command);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::printf("usage: bench_rotator [READINGS [COMMANDS]] [--baseline REPLY_US GAP_REPLY_US "
                    "COMMAND_US]\n");
        return 2;
    }
    const test::TempFolder folder("quelvo-bench");
    profile::Profile profile(folder / "quelvo.ini");
    profile.writeInt(profile::keys::degreeSelector, model::linearDegree);

    const std::vector<DriverCase> cases = {
        {"interface unit", sim::Protocol::unit, true,
         [](const Rig& rig) { return std::make_unique<UnitDriver>(rig); }},
        {"Hamlib 603 Yaesu GS-232B", sim::Protocol::gs232b, true,
         [](const Rig& rig) { return std::make_unique<HamlibDriver>(rig, 603, 9600); }},
        {"Hamlib 901 SPID Rot2Prog", sim::Protocol::rot2prog, false,
         [](const Rig& rig) { return std::make_unique<HamlibDriver>(rig, 901, 600); }},
    };
    Results results;
    for (const DriverCase& driverCase : cases) {
        if (auto figures = Measure(driverCase, profile, options->readings, options->commands)) {
            results.emplace_back(&driverCase, std::move(*figures));
        }
    }
    PrintTables(results, *options);
    return 0;
}
