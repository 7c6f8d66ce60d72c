#include "tests/core/sim/PtyClient.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace quelvo::sim::test {

namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsUntil(Clock::time_point end) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

PtyClient::PtyClient(const std::filesystem::path& device) {
    fd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios raw{};
    if (fd_ >= 0 && ::tcgetattr(fd_, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(fd_, TCSANOW, &raw);
    }
}

PtyClient::~PtyClient() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool PtyClient::send(std::string_view bytes) {
    return ::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

template <typename Complete>
std::optional<std::string> PtyClient::take(Complete complete, std::chrono::milliseconds deadline) {
    const Clock::time_point end = Clock::now() + deadline;
    for (;;) {
        if (const std::size_t size = complete(pending_); size > 0) {
            std::string taken = pending_.substr(0, size);
            pending_.erase(0, size);
            return taken;
        }
        pollfd wait{fd_, POLLIN, 0};
        const int ready = ::poll(&wait, 1, MillisecondsUntil(end));
        if (ready == 0) {
            return std::nullopt;
        }
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        char bytes[1024];
        const ssize_t size = ::read(fd_, bytes, sizeof bytes);
        if (size > 0) {
            pending_.append(bytes, static_cast<std::size_t>(size));
        } else if (size == 0 || errno != EAGAIN) {
            return std::nullopt;
        }
    }
}

std::optional<std::string> PtyClient::readLine(std::chrono::milliseconds deadline) {
    return take(
        [](const std::string& pending) {
            const std::size_t feed = pending.find('\n');
            return feed == std::string::npos ? 0 : feed + 1;
        },
        deadline);
}

std::optional<std::string> PtyClient::read(std::size_t count, std::chrono::milliseconds deadline) {
    return take([count](const std::string& pending) { return pending.size() >= count ? count : 0; },
                deadline);
}

std::optional<std::string> PtyClient::ask(std::string_view command) {
    if (!send(command)) {
        return std::nullopt;
    }
    return readLine();
}

bool PtyClient::waitForHangUp(std::chrono::milliseconds deadline) {
    const Clock::time_point end = Clock::now() + deadline;
    for (;;) {
        pollfd wait{fd_, POLLIN, 0};
        if (::poll(&wait, 1, MillisecondsUntil(end)) <= 0) {
            return false;
        }
        char byte;
        const ssize_t size = ::read(fd_, &byte, 1);
        if ((wait.revents & POLLHUP) != 0 && (size == 0 || (size < 0 && errno == EIO))) {
            return true;
        }
        if (Clock::now() >= end) {
            return false;
        }
    }
}

} // namespace quelvo::sim::test
