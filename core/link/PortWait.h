#pragma once
// The reader's wait on an open port: it sleeps until bytes arrive, the port hangs up, another
// thread wakes it, or an optional time-out passes, so that an idle link costs nothing. One
// implementation a platform.

#include "link/SerialPort.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>

namespace quelvo::link {

struct PortRead {
    enum class Kind {
        bytes,    // size bytes were read
        woken,    // wake() was called
        timedOut, // nothing happened within the time-out
        hungUp,   // the device is gone; no more reads
    };
    Kind kind = Kind::timedOut;
    std::size_t size = 0;
};

class PortWait {
public:
    virtual ~PortWait() = default;

    // One thread: waits at most timeout (none: without a limit) and reads what has arrived.
    // Bytes that arrive with a hang-up are read before the hang-up is told.
    virtual PortRead read(std::span<char> buffer,
                          std::optional<std::chrono::milliseconds> timeout) = 0;
    // Any thread: the running or next read returns woken. Wakes do not pile up.
    virtual void wake() = 0;
};

// The port stays the caller's and must stay open while the wait exists. Null, with the
// platform's error code, when the wait cannot be made.
std::unique_ptr<PortWait> MakePortWait(PortHandle port, int& error);

} // namespace quelvo::link
