#pragma once
// Waits for several sockets at once, and wakes early when another thread calls wake(): the
// rotctld server's thread waits here for its clients and for work handed to it. A wake-up is a
// plain system call, so no toolkit code runs on the waking thread. SocketPollerPosix.cpp
// (poll and an event counter) and SocketPollerWin32.cpp (WSAPoll and a loopback datagram)
// implement it; the build picks one.
//
// Made or thrown: when the system has no descriptor or socket left for the wake-up, the
// constructor throws std::system_error, and nobody waits for a wake-up that cannot come.

#include "net/socket/Sockets.h"

#include <chrono>
#include <vector>

namespace quelvo::net {

class SocketPoller {
public:
    struct Watch {
        SocketHandle socket;
        bool read = false;
        bool write = false;
        // Set by wait(): data, a hang-up or an error to read; room to write.
        bool readable = false;
        bool writable = false;
    };

    struct Outcome {
        // The wait itself failed; error says why.
        bool failed = false;
        // wake() was called since the last wait.
        bool woken = false;
        std::string error;
    };

    SocketPoller();
    ~SocketPoller();
    SocketPoller(const SocketPoller&) = delete;
    SocketPoller& operator=(const SocketPoller&) = delete;

    // From any thread.
    void wake();
    // On the waiting thread: until a watched socket is ready, wake() was called or timeout
    // has passed.
    Outcome wait(std::vector<Watch>& watches, std::chrono::milliseconds timeout);

private:
    void drain();

    // POSIX: an event counter; Windows: a datagram socket sending to itself.
    SocketHandle wake_;
};

} // namespace quelvo::net
