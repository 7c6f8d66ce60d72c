// A program that dies of a fault while the rotator turns: opens the unit's device (argv[1]) as
// COM1 with the profile argv[2], turns right, says so on its output once the unit has told it
// that the rotator turns, waits for a byte on its input, and then dies of the fault named by
// argv[3]. Its own failures end it with 10 and up, clear of the faults'
// codes.

#include "control/MainState.h"
#include "link/SerialLink.h"
#include "profile/Profile.h"
#include "tests/core/link/LinkTestSupport.h"
#include "tests/win32/app/FatalStopChildProcess.h"
#include "win32/app/FatalStop.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <windows.h>

// Calls through the vtable of the object under construction, where the slot is still pure. Not
// in the anonymous namespace: there the compiler would see the one override and call it.
namespace pure {

struct Abstract {
    // Out of line, so that its own vtable is in place while it runs.
    [[gnu::noipa]] Abstract();
    virtual ~Abstract() = default;
    virtual void turn() = 0;
};

[[gnu::noinline]] void CallTurn(Abstract* object) {
    // Hides the object's dynamic type from the optimiser.
    asm volatile("" : "+r"(object));
    object->turn();
}

Abstract::Abstract() {
    CallTurn(this);
}

struct Concrete final : Abstract {
    void turn() override {}
};

} // namespace pure

namespace {

void WriteThroughNull() {
    volatile int* nowhere = nullptr;
    asm volatile("" : "+r"(nowhere));
    *nowhere = 1;
}

void Die(const char* fault) {
    if (std::strcmp(fault, "access") == 0) {
        WriteThroughNull();
    } else if (std::strcmp(fault, "abort") == 0) {
        std::abort();
    } else if (std::strcmp(fault, "pure") == 0) {
        pure::Concrete concrete;
    } else if (std::strcmp(fault, "throw") == 0) {
        throw std::runtime_error("nobody catches this");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: win_fatal_stop_child DEVICE PROFILE FAULT\n", stderr);
        return 2;
    }
    quelvo::win32::InstallFatalStop();

    quelvo::profile::Profile profile(argv[2]);
    quelvo::control::MainState state;
    quelvo::test::RecordingEvents events;
    quelvo::test::RecordingMessages messages;
    quelvo::link::SerialLink link(profile, state, events, messages);
    link.setDeviceOverride("COM1", argv[1]);
    link.OpenConfiguredPort(0);
    if (!link.portIsOpen()) {
        return 10;
    }
    link.SendCommand('R');
    const bool turning = quelvo::test::WaitUntil([&] {
        link.SendCommand('I');
        const auto lines = events.rLines();
        return !lines.empty() && lines.back() == "R right\n";
    });
    DWORD written = 0;
    const auto line = quelvo::test::turningLine;
    if (!turning || !::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), line.data(),
                                 static_cast<DWORD>(line.size()), &written, nullptr)) {
        return 11;
    }
    char go = 0;
    DWORD got = 0;
    if (!::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), &go, 1, &got, nullptr) || got != 1) {
        return 12;
    }
    Die(argv[3]);
    return 13;
}
