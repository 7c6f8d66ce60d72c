#include "bench/core/rotator/ControllerLine.h"
#include "sim/DeviceProtocols.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace quelvo::bench {

namespace {

constexpr char farEndsVariable[] = "QUELVO_BENCH_FAR_ENDS";
// How often the far end's log is read again while a command is awaited.
constexpr std::chrono::milliseconds logReread{1};

// The port the script maps to the far end of each protocol, as com_p counts it (COM9 is 8).
int PortNumberOf(sim::Protocol protocol) {
    switch (protocol) {
    case sim::Protocol::gs232a:
    case sim::Protocol::gs232b:
        return 9;
    case sim::Protocol::rot2prog:
        return 10;
    case sim::Protocol::unit:
        break;
    }
    return 8;
}

} // namespace

struct ControllerLine::End {
    int portNumber = 0;
    std::filesystem::path log;
};

ControllerLine::ControllerLine(sim::Protocol protocol) : end_(std::make_unique<End>()) {
    const char* farEnds = std::getenv(farEndsVariable);
    if (farEnds == nullptr) {
        std::printf("%s names no folder of the far ends' logs\n", farEndsVariable);
        std::exit(1);
    }
    end_->portNumber = PortNumberOf(protocol);
    end_->log = std::filesystem::path(farEnds) / (std::string(sim::NameOf(protocol)) + ".log");
}

ControllerLine::~ControllerLine() = default;

int ControllerLine::comPortNumber() const {
    return end_->portNumber;
}

std::filesystem::path ControllerLine::devicePath() const {
    return {};
}

std::vector<LineEvent> ControllerLine::events() const {
    return ReadLog(end_->log);
}

std::optional<std::int64_t> ControllerLine::waitForCommand(Awaited awaited, std::int64_t since,
                                                           std::chrono::milliseconds wait) const {
    const auto end = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (const auto received = CommandReceived(events(), awaited, since)) {
            return received;
        }
        if (std::chrono::steady_clock::now() >= end) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(logReread);
    }
}

} // namespace quelvo::bench
