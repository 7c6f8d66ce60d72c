#include "sim/SimulatedUnit.h"

#include "sim/Gs232Protocol.h"
#include "sim/Rot2ProgProtocol.h"
#include "sim/UnitPort.h"
#include "sim/UnitProtocol.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

namespace quelvo::sim {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t splitChunk = 3;
constexpr auto splitPause = std::chrono::milliseconds(20);
// Replies beyond this many unsent bytes are dropped, as a line nobody reads loses them.
constexpr std::size_t outputLimit = 4096;
constexpr std::size_t readChunk = 256;
constexpr std::size_t faultCount = 5;

std::size_t Index(Fault fault) {
    return static_cast<std::size_t>(fault);
}

std::unique_ptr<DeviceProtocol> MakeProtocol(Protocol protocol, const MotorConfig& motor) {
    switch (protocol) {
    case Protocol::gs232a:
        return std::make_unique<Gs232Protocol>(Gs232Model::a, motor);
    case Protocol::gs232b:
        return std::make_unique<Gs232Protocol>(Gs232Model::b, motor);
    case Protocol::rot2prog:
        return std::make_unique<Rot2ProgProtocol>(motor);
    case Protocol::unit:
        break;
    }
    return std::make_unique<UnitProtocol>(motor);
}

} // namespace

std::optional<Fault> FaultNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Fault> names[] = {
        {"silent", Fault::silent},  {"stall", Fault::stall},        {"garbage", Fault::garbage},
        {"long", Fault::longLines}, {"split", Fault::splitReplies},
    };
    for (const auto& [named, fault] : names) {
        if (named == name) {
            return fault;
        }
    }
    return std::nullopt;
}

std::uint64_t UnitSnapshot::count(char letter) const {
    return letter >= 'A' && letter <= 'Z' ? commandCounts[letter - 'A'] : 0;
}

struct SimulatedUnit::State {
    explicit State(UnitConfig unitConfig)
        : config(std::move(unitConfig)), device(MakeProtocol(config.protocol, config.motor)),
          garbage(config.motor.seed + 1) {}

    // The rotator follows the steady clock, caught up whenever someone looks at it.
    void advance() {
        const Clock::time_point now = Clock::now();
        device->advance(now - movedAt);
        movedAt = now;
    }

    bool connect();
    void disconnect();
    void serve(UnitPort& served);
    void received(const char* bytes, std::size_t size);
    bool flush(UnitPort& served, bool split);

    const UnitConfig config;
    std::array<std::atomic<bool>, faultCount> faults{};
    std::atomic<bool> running{false};

    // Guards the device, the port and what the unit has seen.
    mutable std::mutex lock;
    std::unique_ptr<DeviceProtocol> device;
    Clock::time_point movedAt = Clock::now();
    std::mt19937 garbage;
    std::unique_ptr<UnitPort> port;
    char lastCommand = '\0';
    std::array<std::uint64_t, 26> commandCounts{};
    std::uint64_t stops = 0;
    std::uint64_t repliesSent = 0;
    std::string error;

    // start, stop, hangUp and reappear run one at a time; the thread never takes this lock.
    std::mutex lifecycle;
    std::thread thread;

    // Owned by the thread while it runs.
    std::string output;
};

bool SimulatedUnit::State::connect() {
    std::string whyNot;
    std::unique_ptr<UnitPort> opened = MakeUnitPort(config.link, whyNot);
    const std::lock_guard guard(lock);
    if (!opened) {
        error = whyNot;
        return false;
    }
    advance();
    port = std::move(opened);
    output.clear();
    // The port stays as it is until the thread has been joined.
    thread = std::thread([this, &served = *port] { serve(served); });
    return true;
}

void SimulatedUnit::State::disconnect() {
    if (thread.joinable()) {
        port->wake();
        thread.join();
    }
    const std::lock_guard guard(lock);
    advance();
    device->linkLost();
    port.reset();
}

void SimulatedUnit::State::serve(UnitPort& served) {
    Clock::time_point nextWrite = Clock::now();
    for (;;) {
        const bool split = faults[Index(Fault::splitReplies)];
        std::optional<std::chrono::milliseconds> timeout;
        bool due = false;
        if (!output.empty()) {
            const Clock::time_point now = Clock::now();
            due = now >= nextWrite;
            if (!due) {
                timeout = std::chrono::ceil<std::chrono::milliseconds>(nextWrite - now);
            }
        }
        const UnitPort::Ready ready = served.wait(due, timeout);
        if (ready.ended) {
            return;
        }
        if (ready.readable) {
            char bytes[readChunk];
            if (const std::size_t size = served.read(bytes); size > 0) {
                received(bytes, size);
            }
        }
        if (ready.writable && flush(served, split)) {
            nextWrite = Clock::now() + (split ? splitPause : Clock::duration::zero());
        }
    }
}

void SimulatedUnit::State::received(const char* bytes, std::size_t size) {
    const std::lock_guard guard(lock);
    // The bytes of one read arrive together.
    advance();
    for (std::size_t at = 0; at < size; ++at) {
        const std::optional<DeviceProtocol::Obeyed> command = device->push(bytes[at]);
        if (!command) {
            continue;
        }
        if (command->letter >= 'A' && command->letter <= 'Z') {
            ++commandCounts[command->letter - 'A'];
            lastCommand = command->letter;
        }
        stops += command->stops ? 1 : 0;
        if (command->reply.empty() || faults[Index(Fault::silent)]) {
            continue;
        }
        std::string lines;
        if (faults[Index(Fault::garbage)]) {
            lines += GarbageLine(garbage);
        }
        if (faults[Index(Fault::longLines)]) {
            lines += OverlongLine();
        }
        lines += command->reply;
        if (output.size() + lines.size() <= outputLimit) {
            output += lines;
            ++repliesSent;
        }
    }
}

bool SimulatedUnit::State::flush(UnitPort& served, bool split) {
    const std::size_t size = split ? std::min(splitChunk, output.size()) : output.size();
    const std::size_t written = served.write({output.data(), size});
    output.erase(0, written);
    return written > 0;
}

SimulatedUnit::SimulatedUnit(UnitConfig config)
    : state_(std::make_unique<State>(std::move(config))) {}

SimulatedUnit::~SimulatedUnit() {
    stop();
}

bool SimulatedUnit::start() {
    const std::lock_guard guard(state_->lifecycle);
    if (!state_->running) {
        state_->running = state_->connect();
    }
    return state_->running;
}

void SimulatedUnit::stop() {
    const std::lock_guard guard(state_->lifecycle);
    if (state_->running) {
        state_->disconnect();
        state_->running = false;
    }
}

std::string SimulatedUnit::errorText() const {
    const std::lock_guard guard(state_->lock);
    return state_->error;
}

std::filesystem::path SimulatedUnit::devicePath() const {
    const std::lock_guard guard(state_->lock);
    return state_->port ? state_->port->devicePath() : std::filesystem::path{};
}

const std::filesystem::path& SimulatedUnit::linkPath() const {
    return state_->config.link;
}

bool SimulatedUnit::isRunning() const {
    return state_->running;
}

void SimulatedUnit::setFault(Fault fault, bool on) {
    state_->faults[Index(fault)] = on;
    if (fault == Fault::stall) {
        const std::lock_guard guard(state_->lock);
        state_->advance();
        state_->device->setStalled(on);
    }
}

bool SimulatedUnit::hasFault(Fault fault) const {
    return state_->faults[Index(fault)];
}

void SimulatedUnit::hangUp() {
    const std::lock_guard guard(state_->lifecycle);
    if (state_->running) {
        state_->disconnect();
    }
}

bool SimulatedUnit::reappear() {
    const std::lock_guard guard(state_->lifecycle);
    if (!state_->running) {
        const std::lock_guard stateGuard(state_->lock);
        state_->error = "the unit is not started";
        return false;
    }
    state_->disconnect();
    return state_->connect();
}

UnitSnapshot SimulatedUnit::snapshot() const {
    const std::lock_guard guard(state_->lock);
    state_->advance();
    const DeviceProtocol& device = *state_->device;
    UnitSnapshot shot;
    shot.positionDegrees = device.azimuth().positionDegrees();
    shot.elevationDegrees = device.elevationDegrees();
    shot.ad = device.azimuth().adAt(shot.positionDegrees);
    shot.drive = device.azimuth().drive();
    shot.turning = device.isTurning();
    shot.lastCommand = state_->lastCommand;
    shot.commandCounts = state_->commandCounts;
    shot.stops = state_->stops;
    shot.repliesSent = state_->repliesSent;
    return shot;
}

std::unique_ptr<SimulatedUnit> StartDemoUnit(bool bent, std::string& whyNot) {
    UnitConfig config;
    config.motor.curve = bent ? AdCurve::bent : AdCurve::linear;
    auto unit = std::make_unique<SimulatedUnit>(config);
    if (!unit->start()) {
        whyNot = unit->errorText();
        return nullptr;
    }
    return unit;
}

} // namespace quelvo::sim
