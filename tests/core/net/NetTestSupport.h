#pragma once
// Loopback clients on threads of their own, while the test's thread runs Qt's event loop (the
// window's, for the tests that drive the window's parts): every wait bounded by a generous
// deadline.

#include "tests/core/net/LoopbackClient.h"

#include <QCoreApplication>
#include <chrono>
#include <future>

namespace quelvo::net::test {

inline QCoreApplication& Application() {
    static int argc = 1;
    static char name[] = "net_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt must outlive every static of the test program.
    static auto* app = new QCoreApplication(argc, argv);
    return *app;
}

// Runs work on another thread and the event loop here until it is done.
template <class Work> auto Serve(Work work) {
    auto result = std::async(std::launch::async, std::move(work));
    const auto end = std::chrono::steady_clock::now() + 3 * deadline;
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return result.get();
}

// Processes events until condition holds or the deadline passes.
template <class Condition> bool SpinUntil(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace quelvo::net::test
