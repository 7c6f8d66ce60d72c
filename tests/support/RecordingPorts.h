#pragma once
// Recorders behind the controller's ports: the commands sent (with the fake clock's time),
// the warnings shown and the repaints requested.

#include "control/ControlPorts.h"
#include "tests/support/FakeTimers.h"

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace quelvo::testing {

struct SentCommand {
    char letter;
    std::chrono::milliseconds at;
    bool operator==(const SentCommand&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SentCommand& command) {
    return out << command.letter << "@" << command.at.count() << "ms";
}

class RecordingCommands final : public control::CommandSink {
public:
    explicit RecordingCommands(const FakeTimers& clock) : clock_(clock) {}

    bool open = true;
    std::vector<SentCommand> sent;
    // Commands written while no port was open: a caller's fault.
    int sentWithoutPort = 0;

    bool portIsOpen() const override { return open; }
    void SendCommand(char letter) override {
        sentWithoutPort += open ? 0 : 1;
        sent.push_back({letter, clock_.now()});
    }

    // The letters alone, in order: "ARL".
    std::string letters() const {
        std::string result;
        for (const auto& command : sent) {
            result += command.letter;
        }
        return result;
    }

private:
    const FakeTimers& clock_;
};

class RecordingMessages final : public control::MessageSink {
public:
    std::vector<std::string> warnings;
    void showWarning(std::string_view text) override { warnings.emplace_back(text); }
};

class RecordingRepaints final : public control::RepaintSink {
public:
    // The eraseBackground value of each request, in order.
    std::vector<bool> requests;
    void requestRepaint(bool eraseBackground) override { requests.push_back(eraseBackground); }
};

} // namespace quelvo::testing
