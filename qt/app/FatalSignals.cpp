#include "qt/app/FatalSignals.h"

#include "link/EmergencyStop.h"

#include <array>
#include <csignal>
#include <cstddef>

namespace quelvo::qt {

namespace {

constexpr std::array fatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Room for the stop and the glibc calls under it, well above MINSIGSTKSZ.
constexpr std::size_t handlerStackBytes = 64 * 1024;

void StopAndDie(int signalNumber) {
    link::SendEmergencyStop();
    struct sigaction defaultAction = {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signalNumber, &defaultAction, nullptr);
    // Pending while this handler runs, delivered with the default action when it returns; a
    // fault of an instruction also repeats when the instruction runs again.
    ::raise(signalNumber);
}

void GiveHandlersAStack() {
    static std::array<char, handlerStackBytes> handlerStack;
    stack_t stack = {};
    stack.ss_sp = handlerStack.data();
    stack.ss_size = handlerStack.size();
    ::sigaltstack(&stack, nullptr);
}

} // namespace

void InstallFatalSignalStop() {
    GiveHandlersAStack();
    struct sigaction action = {};
    action.sa_handler = StopAndDie;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : fatalSignals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

} // namespace quelvo::qt
