#include "sim/DeviceLink.h"
#include "sim/PseudoTerminal.h"
#include "sim/UnitPort.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace quelvo::sim {

namespace {

class TerminalPort final : public UnitPort {
public:
    TerminalPort(PseudoTerminal terminal, std::array<int, 2> wake, std::filesystem::path link)
        : terminal_(std::move(terminal)), wake_(wake), link_(std::move(link)) {}
    ~TerminalPort() override {
        if (!link_.empty()) {
            RemoveLink(link_, terminal_.slavePath());
        }
        for (const int end : wake_) {
            ::close(end);
        }
    }
    TerminalPort(const TerminalPort&) = delete;
    TerminalPort& operator=(const TerminalPort&) = delete;

    const std::filesystem::path& devicePath() const override { return terminal_.slavePath(); }

    Ready wait(bool wantWrite, std::optional<std::chrono::milliseconds> timeout) override {
        const short masterEvents = static_cast<short>(POLLIN | (wantWrite ? POLLOUT : 0));
        pollfd waits[3] = {
            {wake_[0], POLLIN, 0},
            {masterOpen_ ? terminal_.master() : -1, masterEvents, 0},
            {terminal_.closeEvents(), POLLIN, 0},
        };
        const int limit = timeout ? static_cast<int>(timeout->count()) : -1;
        if (::poll(waits, 3, limit) < 0) {
            return {errno != EINTR, false, false};
        }
        if (waits[0].revents != 0) {
            return {true, false, false};
        }
        if (waits[2].revents != 0) {
            terminal_.clientClosed();
        }
        const short master = waits[1].revents;
        if ((master & POLLIN) == 0 && (master & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            // Not expected while the slave is held open; never spin on it.
            masterOpen_ = false;
        }
        return {false, (master & POLLIN) != 0, (master & POLLOUT) != 0};
    }

    std::size_t read(std::span<char> buffer) override {
        const ssize_t size = ::read(terminal_.master(), buffer.data(), buffer.size());
        return size > 0 ? static_cast<std::size_t>(size) : 0;
    }

    std::size_t write(std::string_view bytes) override {
        const ssize_t written = ::write(terminal_.master(), bytes.data(), bytes.size());
        return written > 0 ? static_cast<std::size_t>(written) : 0;
    }

    void wake() override {
        const char quit = 1;
        [[maybe_unused]] const auto written = ::write(wake_[1], &quit, 1);
    }

private:
    PseudoTerminal terminal_;
    // A pipe that ends the serving thread's wait at once.
    std::array<int, 2> wake_;
    std::filesystem::path link_;
    bool masterOpen_ = true;
};

} // namespace

std::unique_ptr<UnitPort> MakeUnitPort(const std::filesystem::path& link, std::string& whyNot) {
    std::array<int, 2> wake{-1, -1};
    if (::pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        whyNot = "pipe: " + std::string(std::strerror(errno));
        return nullptr;
    }
    std::optional<PseudoTerminal> terminal = PseudoTerminal::open(whyNot);
    if (!terminal || (!link.empty() && !PointLink(link, terminal->slavePath(), whyNot))) {
        for (const int end : wake) {
            ::close(end);
        }
        return nullptr;
    }
    return std::make_unique<TerminalPort>(std::move(*terminal), wake, link);
}

} // namespace quelvo::sim
