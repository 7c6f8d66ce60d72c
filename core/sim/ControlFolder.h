#pragma once
// Requests to a running simulator, made by creating a file in its control folder, as
// scripts/lib/with-simulated-unit.sh takes the unit away and brings it back: each request is
// carried out and its file removed, so a file gone is a request done.
//   hang-up     the adapter unplugged (SimulatedUnit::hangUp)
//   reappear    plugged in again on a new terminal (SimulatedUnit::reappear)
//   NAME-on     a fault switched on: silent-on, stall-on, garbage-on, long-on, split-on
//   NAME-off    and off again
// Files of other names are left alone.

#include "sim/SimulatedUnit.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace quelvo::sim {

// How often quelvo-sim looks into its control folder.
inline constexpr std::chrono::milliseconds controlFolderPeriod{50};

struct ControlOutcome {
    bool hungUp = false;
    bool reappeared = false;
    // Why a reappearance failed.
    std::string error;
};

// The main thread: carries out the requests waiting in folder, the faults first, then a
// hang-up, then a reappearance.
ControlOutcome ServeControlFolder(const std::filesystem::path& folder, SimulatedUnit& unit);

} // namespace quelvo::sim
