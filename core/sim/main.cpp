// quelvo-sim: the rotator's interface unit, or a commercial controller, on a pseudo-terminal,
// to run the program, its tests and demonstrations without a rotator.

#include "sim/ControlFolder.h"
#include "sim/SimulatedUnit.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <getopt.h>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quelvo::sim::Fault;
using quelvo::sim::Protocol;
using Seconds = std::chrono::duration<double>;
using Clock = std::chrono::steady_clock;

constexpr std::string_view usage = R"(Usage: quelvo-sim [OPTION]...
Behaves as the rotator's interface unit, or with --protocol as a commercial controller, on
a pseudo-terminal. Prints the terminal's path (/dev/pts/N) as one line on standard output,
then answers the commands until SIGINT or SIGTERM. The unit answers "C" with
"AD=<0..1023>", "V" with "V1.00", "I" with "R stop", "R right" or "R left"; "R", "L" and
"A" turn right, turn left and stop.

Device:
  --protocol NAME      what to be (default unit):
                         unit      the interface unit
                         gs232a    a Yaesu GS-232A interface (9600 baud): "C2" answered
                                   "+0aaa+0eee", "Maaa", "Waaa eee", "R", "L", "A", "S"...
                         gs232b    a Yaesu GS-232B interface (9600 baud): "C2" answered
                                   "AZ=aaa  EL=eee", unknown commands "?>"
                         rot2prog  a SPID Rot2Prog (600 baud): 13-byte packets, 12-byte
                                   replies, 0.5 degree steps
                       A controller turns to the angles it is sent and stops there; its
                       elevation turns from 0 to 180 degrees, starting at 0, as fast as the
                       azimuth. Unplugged (a hang-up), it carries on; the unit stops.
                       The motor options below are the azimuth's.

Motor:
  --speed DEG          turning speed in degrees per second (default 6)
  --coast SEC          after a stop the rotator slows evenly to rest over SEC seconds,
                       running on by speed x SEC / 2 degrees (default 0.5; 0 stops dead)
  --start DEG          position at start-up in degrees (default 180)
  --min DEG            left end stop in degrees (default 0)
  --max DEG            right end stop in degrees (default 360)
  --curve linear|bent  how the AD value follows the position: a straight line, or a
                       gentle S that a cubic fit reproduces and a straight line misses
                       by up to 28 degrees (default bent); AD 30 at --min, 990 at --max
  --noise AD           each reading lies within +-AD of the true value (default 0)
  --seed N             seed of the noise and of the garbage lines (default 1)

Port:
  --link PATH          keep a symbolic link at PATH to the terminal (replacing an earlier
                       link, never a file), follow the terminal when it reappears, and
                       remove the link on hang-up and on exit

Faults:
  --fault NAME         switch a fault on; repeat for several:
                         silent   obey commands but send no replies
                         stall    the motor does not move
                         garbage  a line of random bytes before each reply
                         long     a 600-byte line beginning "AD=1023" before each reply
                         split    replies go out 3 bytes at a time, 20 ms apart
  --hangup-after SEC   close the terminal SEC seconds after start-up, as an unplugged
                       adapter: a client sees a hang-up; the unit's rotator stops
  --reappear-after SEC come back on a new terminal SEC seconds after the hang-up and
                       print its path as a further line
  --control DIR        take requests while running from files made in the folder DIR,
                       every 0.05 s; each file is removed once its request is done:
                         hang-up, reappear    as the two options above, now
                         NAME-on, NAME-off    switch the fault NAME (silent, stall...)

  --help               show this text
)";

struct Options {
    quelvo::sim::UnitConfig unit;
    std::vector<Fault> faults;
    std::optional<Seconds> hangupAfter;
    std::optional<Seconds> reappearAfter;
    std::optional<std::filesystem::path> control;
};

std::optional<double> Number(const char* text) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0') {
        return std::nullopt;
    }
    return value;
}

std::optional<Protocol> ProtocolNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Protocol> names[] = {
        {"unit", Protocol::unit},
        {"gs232a", Protocol::gs232a},
        {"gs232b", Protocol::gs232b},
        {"rot2prog", Protocol::rot2prog},
    };
    for (const auto& [named, protocol] : names) {
        if (named == name) {
            return protocol;
        }
    }
    return std::nullopt;
}

// The options, or nullopt after a message on standard error.
std::optional<Options> Parse(int argc, char** argv) {
    enum Code {
        speed = 1,
        coast,
        start,
        min,
        max,
        curve,
        noise,
        seed,
        link,
        fault,
        hangup,
        back,
        protocol,
        control,
    };
    static const option longOptions[] = {
        {"speed", required_argument, nullptr, speed},
        {"coast", required_argument, nullptr, coast},
        {"start", required_argument, nullptr, start},
        {"min", required_argument, nullptr, min},
        {"max", required_argument, nullptr, max},
        {"curve", required_argument, nullptr, curve},
        {"noise", required_argument, nullptr, noise},
        {"seed", required_argument, nullptr, seed},
        {"link", required_argument, nullptr, link},
        {"fault", required_argument, nullptr, fault},
        {"hangup-after", required_argument, nullptr, hangup},
        {"reappear-after", required_argument, nullptr, back},
        {"protocol", required_argument, nullptr, protocol},
        {"control", required_argument, nullptr, control},
        {"help", no_argument, nullptr, 'h'},
        {nullptr, 0, nullptr, 0},
    };
    Options options;
    quelvo::sim::MotorConfig& motor = options.unit.motor;
    auto bad = [](std::string_view what) {
        std::cerr << "quelvo-sim: " << what << " (see --help)\n";
        return std::nullopt;
    };
    int code;
    while ((code = ::getopt_long(argc, argv, "h", longOptions, nullptr)) != -1) {
        if (code == 'h') {
            std::cout << usage;
            std::exit(EXIT_SUCCESS);
        }
        if (code == '?') {
            return bad("unknown option");
        }
        const std::string_view text = optarg;
        const std::optional<double> value = Number(optarg);
        const bool numeric =
            code != curve && code != link && code != fault && code != protocol && code != control;
        if (numeric && !value) {
            return bad("not a number: " + std::string(text));
        }
        switch (code) {
        case speed:
            if (*value <= 0.0) {
                return bad("--speed must be above 0");
            }
            motor.speedDegreesPerSecond = *value;
            break;
        case coast:
            if (*value < 0.0) {
                return bad("--coast must not be negative");
            }
            motor.coast = Seconds(*value);
            break;
        case start:
            motor.startDegrees = *value;
            break;
        case min:
            motor.minDegrees = *value;
            break;
        case max:
            motor.maxDegrees = *value;
            break;
        case curve:
            if (text != "linear" && text != "bent") {
                return bad("--curve is linear or bent");
            }
            motor.curve =
                text == "linear" ? quelvo::sim::AdCurve::linear : quelvo::sim::AdCurve::bent;
            break;
        case noise:
            if (*value < 0.0 || *value > quelvo::sim::MotorModel::adLimit) {
                return bad("--noise must lie in 0..1023");
            }
            motor.noiseAd = static_cast<int>(*value);
            break;
        case seed:
            if (*value < 0.0 || *value > std::numeric_limits<std::uint32_t>::max()) {
                return bad("--seed must lie in 0..4294967295");
            }
            motor.seed = static_cast<std::uint32_t>(*value);
            break;
        case link:
            options.unit.link = text;
            break;
        case fault:
            if (const std::optional<Fault> named = quelvo::sim::FaultNamed(text)) {
                options.faults.push_back(*named);
            } else {
                return bad("unknown fault: " + std::string(text));
            }
            break;
        case protocol:
            if (const std::optional<Protocol> named = ProtocolNamed(text)) {
                options.unit.protocol = *named;
            } else {
                return bad("unknown protocol: " + std::string(text));
            }
            break;
        case control:
            if (!std::filesystem::is_directory(text)) {
                return bad("--control needs a folder: " + std::string(text));
            }
            options.control = text;
            break;
        case hangup:
        case back:
            if (*value < 0.0) {
                return bad("times must not be negative");
            }
            (code == hangup ? options.hangupAfter : options.reappearAfter) = Seconds(*value);
            break;
        }
    }
    if (optind < argc) {
        return bad("unexpected argument: " + std::string(argv[optind]));
    }
    if (motor.minDegrees >= motor.maxDegrees) {
        return bad("--min must lie below --max");
    }
    if (motor.startDegrees < motor.minDegrees || motor.startDegrees > motor.maxDegrees) {
        return bad("--start must lie between --min and --max");
    }
    if (options.reappearAfter && !options.hangupAfter) {
        return bad("--reappear-after needs --hangup-after");
    }
    return options;
}

// Waits for SIGINT or SIGTERM until the deadline (none: for ever); true when one came.
bool Signalled(const sigset_t& stopSignals, std::optional<Clock::time_point> deadline) {
    for (;;) {
        if (!deadline) {
            int signal = 0;
            return ::sigwait(&stopSignals, &signal) == 0;
        }
        const auto left = *deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            return false;
        }
        const auto whole = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec wait{static_cast<std::time_t>(whole.count()),
                            static_cast<long>(std::chrono::nanoseconds(left - whole).count())};
        if (::sigtimedwait(&stopSignals, nullptr, &wait) >= 0) {
            return true;
        }
        if (errno != EAGAIN && errno != EINTR) {
            return false;
        }
    }
}

std::optional<Clock::time_point> Earliest(std::optional<Clock::time_point> a,
                                          std::optional<Clock::time_point> b) {
    if (!a || !b) {
        return a ? a : b;
    }
    return std::min(*a, *b);
}

Clock::time_point After(Seconds delay) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
}

void SayHungUp() {
    std::cerr << "quelvo-sim: hung up\n";
}

void SayPath(const quelvo::sim::SimulatedUnit& unit) {
    std::cout << unit.devicePath().string() << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        return 2;
    }
    // Blocked before the unit's thread starts, so only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    quelvo::sim::SimulatedUnit unit(options->unit);
    for (const Fault fault : options->faults) {
        unit.setFault(fault, true);
    }
    if (!unit.start()) {
        std::cerr << "quelvo-sim: " << unit.errorText() << '\n';
        return 1;
    }
    SayPath(unit);

    std::optional<Clock::time_point> hangUpAt;
    if (options->hangupAfter) {
        hangUpAt = After(*options->hangupAfter);
    }
    std::optional<Clock::time_point> reappearAt;
    for (;;) {
        std::optional<Clock::time_point> wakeAt = Earliest(hangUpAt, reappearAt);
        if (options->control) {
            wakeAt = Earliest(wakeAt, Clock::now() + quelvo::sim::controlFolderPeriod);
        }
        if (Signalled(stopSignals, wakeAt)) {
            break;
        }
        if (hangUpAt && Clock::now() >= *hangUpAt) {
            hangUpAt.reset();
            unit.hangUp();
            SayHungUp();
            if (options->reappearAfter) {
                reappearAt = After(*options->reappearAfter);
            }
        }
        if (reappearAt && Clock::now() >= *reappearAt) {
            reappearAt.reset();
            if (!unit.reappear()) {
                std::cerr << "quelvo-sim: " << unit.errorText() << '\n';
                return 1;
            }
            SayPath(unit);
        }
        if (options->control) {
            const quelvo::sim::ControlOutcome outcome =
                quelvo::sim::ServeControlFolder(*options->control, unit);
            if (outcome.hungUp) {
                SayHungUp();
            }
            if (outcome.reappeared) {
                SayPath(unit);
            } else if (!outcome.error.empty()) {
                std::cerr << "quelvo-sim: " << outcome.error << '\n';
            }
        }
    }
    unit.stop();
    return 0;
}
