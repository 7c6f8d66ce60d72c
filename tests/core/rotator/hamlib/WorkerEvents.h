#pragma once
// A HamlibWorker whose events are kept for the test, run on the test's thread as the window's.

#include "rotator/hamlib/HamlibWorker.h"
#include "tests/support/ManualDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace quelvo::rotator::test {

struct WorkerEvents {
    std::vector<ControllerCaps> opened;
    std::vector<double> positions;
    std::vector<std::string> failures;
};

inline std::unique_ptr<HamlibWorker>
MakeWorker(quelvo::test::ManualDispatcher& window, WorkerEvents& seen,
           link::WindowWatchdog::Now now = link::WindowWatchdog::Clock::now) {
    ControllerLink::Events events;
    events.opened = [&](const ControllerCaps& caps) { seen.opened.push_back(caps); };
    events.position = [&](double azimuth) { seen.positions.push_back(azimuth); };
    events.failed = [&](const std::string& error) { seen.failures.push_back(error); };
    return std::make_unique<HamlibWorker>(window, std::move(events), std::move(now));
}

} // namespace quelvo::rotator::test
