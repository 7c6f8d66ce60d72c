#pragma once
// The application: fixes the profile, runs the main window until it is closed, and ends the
// process. With --simulate the configured port is a simulated interface unit on a
// pseudo-terminal for this run only; the profile's port table is left as it is.

#include "qt/app/CommandLine.h"

namespace quelvo::qt {

class QuelvoApp {
public:
    // Runs the program in the running QApplication; the process's exit code.
    int InitInstance(const LaunchOptions& options);
};

} // namespace quelvo::qt
