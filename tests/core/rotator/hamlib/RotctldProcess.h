#pragma once
// Hamlib's own rotctld (Debian's libhamlib-utils) as the peer of the worker's network client:
// a dummy rotator on a free loopback port, its trace written to a file the test reads. And a
// loopback listener that takes connections and never answers, a controller gone silent.

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quelvo::rotator::test {

bool RotctldInstalled();

// A loopback port nobody listened on a moment ago.
int FreeTcpPort();

class RotctldProcess {
public:
    // rotctld -m 1 on 127.0.0.1:port, its trace (-vvvvv: each command line as it came) in trace;
    // running once it listens.
    RotctldProcess(int port, std::filesystem::path trace);
    ~RotctldProcess();
    RotctldProcess(const RotctldProcess&) = delete;
    RotctldProcess& operator=(const RotctldProcess&) = delete;

    bool running() const { return pid_ > 0; }
    // The process ends at once, as a crashed or unplugged server does.
    void kill();
    std::string trace() const;

private:
    pid_t pid_ = -1;
    std::filesystem::path trace_;
};

class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int port() const { return port_; }
    // Waits for the next connection and keeps it open, unanswered; false after the deadline.
    bool acceptOne();

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> accepted_;
};

} // namespace quelvo::rotator::test
