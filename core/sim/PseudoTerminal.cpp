#include "sim/PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace quelvo::sim {

namespace {

constexpr std::size_t eventBuffer = 1024;

std::string Failure(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

std::optional<PseudoTerminal> PseudoTerminal::open(std::string& whyNot) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0) {
        whyNot = Failure("posix_openpt");
        return std::nullopt;
    }
    auto fail = [&](const char* what) {
        whyNot = Failure(what);
        ::close(master);
        return std::nullopt;
    };
    if (::grantpt(master) != 0) {
        return fail("grantpt");
    }
    if (::unlockpt(master) != 0) {
        return fail("unlockpt");
    }
    char name[128];
    if (::ptsname_r(master, name, sizeof name) != 0) {
        return fail("ptsname");
    }
    const int flags = ::fcntl(master, F_GETFL);
    if (flags < 0 || ::fcntl(master, F_SETFL, flags | O_NONBLOCK) != 0) {
        return fail("fcntl");
    }
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        return fail(name);
    }
    // No echo and no translation, or the unit would read its own replies back as commands.
    termios raw{};
    if (::tcgetattr(slave, &raw) != 0) {
        ::close(slave);
        return fail("tcgetattr");
    }
    ::cfmakeraw(&raw);
    ::cfsetspeed(&raw, B57600);
    if (::tcsetattr(slave, TCSANOW, &raw) != 0) {
        ::close(slave);
        return fail("tcsetattr");
    }
    // Watched only after our own open, so every close reported belongs to a client.
    const int closeWatch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (closeWatch >= 0 && ::inotify_add_watch(closeWatch, name, IN_CLOSE) < 0) {
        ::close(closeWatch);
        return PseudoTerminal(master, slave, name, -1);
    }
    return PseudoTerminal(master, slave, name, closeWatch);
}

PseudoTerminal::PseudoTerminal(int master, int heldSlave, std::filesystem::path slavePath,
                               int closeWatch)
    : master_(master), heldSlave_(heldSlave), slavePath_(std::move(slavePath)),
      closeWatch_(closeWatch) {}

PseudoTerminal::PseudoTerminal(PseudoTerminal&& other) noexcept
    : master_(std::exchange(other.master_, -1)), heldSlave_(std::exchange(other.heldSlave_, -1)),
      slavePath_(std::move(other.slavePath_)), closeWatch_(std::exchange(other.closeWatch_, -1)) {}

void PseudoTerminal::clientClosed() {
    alignas(inotify_event) char events[eventBuffer];
    while (::read(closeWatch_, events, sizeof events) > 0) {
    }
    ::ioctl(heldSlave_, TIOCNXCL);
}

PseudoTerminal& PseudoTerminal::operator=(PseudoTerminal&& other) noexcept {
    if (this != &other) {
        close();
        master_ = std::exchange(other.master_, -1);
        heldSlave_ = std::exchange(other.heldSlave_, -1);
        slavePath_ = std::move(other.slavePath_);
        closeWatch_ = std::exchange(other.closeWatch_, -1);
    }
    return *this;
}

PseudoTerminal::~PseudoTerminal() {
    close();
}

void PseudoTerminal::close() {
    if (closeWatch_ >= 0) {
        ::close(closeWatch_);
        closeWatch_ = -1;
    }
    if (heldSlave_ >= 0) {
        ::close(heldSlave_);
        heldSlave_ = -1;
    }
    if (master_ >= 0) {
        ::close(master_);
        master_ = -1;
    }
}

} // namespace quelvo::sim
