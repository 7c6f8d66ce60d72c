#pragma once
// The application: fixes the profile, runs the main window until it is closed, and ends the
// process. With --simulate the configured port is a simulated interface unit on a
// pseudo-terminal for this run only; the profile's port table is left as it is.

class QApplication;

namespace quelvo {

class QuelvoApp {
public:
    // Runs the program in application; the process's exit code.
    int InitInstance(QApplication& application);
};

} // namespace quelvo
