// A program that dies of a fault while the rotator turns: opens the unit's device (argv[1])
// as COM1 with the profile argv[2], turns right, waits for a byte on its input, and then
// dies of the fault named by argv[3].

#include "control/ControlPorts.h"
#include "control/MainState.h"
#include "link/ReaderEvents.h"
#include "link/SerialLink.h"
#include "profile/Profile.h"
#include "qt/app/FatalSignals.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class NoEvents final : public quelvo::link::ReaderEvents {
public:
    void directionText(std::string_view) override {}
    void vLine(std::string_view) override {}
    void rLine(std::string_view) override {}
    void linkStateChanged(quelvo::link::LinkState) override {}
};

class NoMessages final : public quelvo::control::MessageSink {
public:
    void showWarning(std::string_view) override {}
    void showWarningWithDetail(std::string_view, std::string_view) override {}
};

void TouchProtectedPage() {
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
}

// A mapping beyond the end of its (empty) file.
void ReadBeyondTheFile() {
    const int file = ::memfd_create("empty", 0);
    void* page = ::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, file, 0);
    static_cast<void>(*static_cast<volatile int*>(page));
}

__attribute__((no_sanitize("undefined"))) void DivideByZero() {
    // Both volatile: a known dividend of 1 becomes a comparison without a division.
    volatile int dividend = 1;
    volatile int zero = 0;
    volatile int quotient = dividend / zero;
    static_cast<void>(quotient);
}

void IllegalInstruction() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_trap(); // ud2
#else
    ::raise(SIGILL);
#endif
}

void Die(const char* fault) {
    if (std::strcmp(fault, "segv") == 0) {
        TouchProtectedPage();
    } else if (std::strcmp(fault, "bus") == 0) {
        ReadBeyondTheFile();
    } else if (std::strcmp(fault, "fpe") == 0) {
        DivideByZero();
    } else if (std::strcmp(fault, "ill") == 0) {
        IllegalInstruction();
    } else if (std::strcmp(fault, "abort") == 0) {
        std::abort();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: app_fatal_signal_child DEVICE PROFILE FAULT\n", stderr);
        return 2;
    }
    // The tests want the exit status, not a core file.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    quelvo::qt::InstallFatalSignalStop();

    quelvo::profile::Profile profile(argv[2]);
    quelvo::control::MainState state;
    NoEvents events;
    NoMessages messages;
    quelvo::link::SerialLink link(profile, state, events, messages);
    link.setDeviceOverride("COM1", argv[1]);
    link.OpenConfiguredPort(0);
    if (!link.portIsOpen()) {
        return 3;
    }
    link.SendCommand('R');
    char go = 0;
    if (::read(STDIN_FILENO, &go, 1) != 1) {
        return 4;
    }
    Die(argv[3]);
    return 5;
}
