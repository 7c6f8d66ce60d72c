#pragma once
// The unit's end of the device a client opens as its serial adapter: a pseudo-terminal on
// POSIX (the client opens /dev/pts/N), a named pipe on Windows (the client opens
// \\.\pipe\quelvo-sim-...). One implementation a platform.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quelvo::sim {

class UnitPort {
public:
    struct Ready {
        bool ended = false;    // woken, or the port failed: serve no more
        bool readable = false; // read() has bytes
        bool writable = false; // write() takes bytes
    };

    virtual ~UnitPort() = default;

    // The path a client opens.
    virtual const std::filesystem::path& devicePath() const = 0;

    // The serving thread: waits until wake() is called, bytes arrive, or (wantWrite) there
    // is room to write, at most timeout (none: without a limit). A client that comes or goes
    // is dealt with here and returns nothing ready, so the caller waits again.
    virtual Ready wait(bool wantWrite, std::optional<std::chrono::milliseconds> timeout) = 0;
    // The serving thread, without waiting: the bytes read, or 0.
    virtual std::size_t read(std::span<char> buffer) = 0;
    // The serving thread, without waiting: how many bytes were taken. Bytes for a client
    // that is gone are taken and lost, as on a line nobody listens to.
    virtual std::size_t write(std::string_view bytes) = 0;
    // Any thread: the running or next wait() ends.
    virtual void wake() = 0;
};

// A new port, with the symbolic link at link (when not empty) pointing at it for its life;
// null, with the reason in whyNot, when it cannot be made.
std::unique_ptr<UnitPort> MakeUnitPort(const std::filesystem::path& link, std::string& whyNot);

} // namespace quelvo::sim
