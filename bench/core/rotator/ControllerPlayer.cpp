#include "bench/core/rotator/ControllerPlayer.h"

#include "bench/core/rotator/WallClock.h"
#include "sim/DeviceProtocols.h"
#include "sim/UnitPort.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace quelvo::bench {

namespace {

// Azimuths 20..339 in steps of 47 (mod 320): every one of them once in 320 commands, and each
// at least 47 degrees from the one before.
constexpr int firstAzimuth = 20;
constexpr int azimuthSpan = 320;
constexpr int azimuthStep = 47;
constexpr std::size_t readChunk = 256;

sim::MotorConfig RestingAt(int azimuth) {
    sim::MotorConfig motor;
    motor.curve = sim::AdCurve::linear;
    motor.adAtMin = 0;
    motor.adAtMax = static_cast<int>(motor.maxDegrees);
    motor.startDegrees = azimuth;
    return motor;
}

} // namespace

struct ControllerPlayer::Play {
    Play(sim::Protocol protocol, Recorder record) : protocol(protocol), record(std::move(record)) {
        moveOn();
    }

    void serve() {
        for (;;) {
            const sim::UnitPort::Ready ready = port->wait(false, std::nullopt);
            if (ready.ended) {
                return;
            }
            char bytes[readChunk];
            const std::size_t size = ready.readable ? port->read(bytes) : 0;
            const std::int64_t received = WallNanoseconds();
            for (std::size_t at = 0; at < size; ++at) {
                if (const auto obeyed = device->push(bytes[at])) {
                    answer(*obeyed, received);
                }
            }
        }
    }

    void answer(const sim::DeviceProtocol::Obeyed& obeyed, std::int64_t received) {
        record({LineEvent::Kind::command, received, 0, obeyed.letter, obeyed.stops});
        if (!obeyed.reply.empty()) {
            const int azimuth = static_cast<int>(std::lround(device->azimuth().positionDegrees()));
            const std::int64_t written = WallNanoseconds();
            std::string_view rest = obeyed.reply;
            // A few bytes into an idle terminal: taken at once unless nobody reads it.
            while (!rest.empty()) {
                const std::size_t taken = port->write(rest);
                if (taken == 0) {
                    break;
                }
                rest.remove_prefix(taken);
            }
            record({LineEvent::Kind::reply, written, azimuth, '\0', false});
        }
        moveOn();
    }

    void moveOn() {
        device = sim::MakeDeviceProtocol(protocol, RestingAt(firstAzimuth + next));
        next = (next + azimuthStep) % azimuthSpan;
    }

    const sim::Protocol protocol;
    const Recorder record;
    // The player's thread's, once it runs.
    std::unique_ptr<sim::DeviceProtocol> device;
    int next = 0;
    std::unique_ptr<sim::UnitPort> port;
    std::thread thread;
};

ControllerPlayer::ControllerPlayer(sim::Protocol protocol, const std::filesystem::path& link,
                                   Recorder record)
    : play_(std::make_unique<Play>(protocol, std::move(record))) {
    std::string whyNot;
    play_->port = sim::MakeUnitPort(link, whyNot);
    if (!play_->port) {
        std::fprintf(stderr, "no terminal to play the controller on: %s\n", whyNot.c_str());
        std::exit(1);
    }
    play_->thread = std::thread([this] { play_->serve(); });
}

ControllerPlayer::~ControllerPlayer() {
    play_->port->wake();
    play_->thread.join();
}

std::filesystem::path ControllerPlayer::devicePath() const {
    return play_->port->devicePath();
}

} // namespace quelvo::bench
