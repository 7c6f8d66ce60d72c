#pragma once
// The program's side of the simulated unit for tests: opens the terminal as a serial client
// would, and waits on it with poll() and a deadline, never a fixed sleep.

#include "tests/support/WaitUntil.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quelvo::sim::test {

using quelvo::test::generousDeadline;

class PtyClient {
public:
    // Opens O_RDWR | O_NOCTTY in raw mode; isOpen() tells whether it worked.
    explicit PtyClient(const std::filesystem::path& device);
    // Takes over an open descriptor, such as the read end of a program's output pipe.
    explicit PtyClient(int fd) : fd_(fd) {}
    ~PtyClient();
    PtyClient(const PtyClient&) = delete;
    PtyClient& operator=(const PtyClient&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    bool send(std::string_view bytes);
    // The next line with its line feed, or nullopt when none is complete by the deadline or
    // the terminal hung up.
    std::optional<std::string> readLine(std::chrono::milliseconds deadline = generousDeadline);
    // The next count bytes, as readLine.
    std::optional<std::string> read(std::size_t count,
                                    std::chrono::milliseconds deadline = generousDeadline);
    // Sends a command and returns the next line.
    std::optional<std::string> ask(std::string_view command);
    // True once the terminal reports a hang-up and reads end (0 bytes or EIO).
    bool waitForHangUp(std::chrono::milliseconds deadline = generousDeadline);

private:
    // The first bytes received once complete(pending) tells how many make what is awaited.
    template <typename Complete>
    std::optional<std::string> take(Complete complete, std::chrono::milliseconds deadline);

    int fd_ = -1;
    std::string pending_;
};

} // namespace quelvo::sim::test
