#pragma once
// The program's command line, read before the window and its display exist, so that --help,
// --version and a wrong option are answered on a machine without a display.

#include <QStringList>
#include <variant>

namespace quelvo {

struct LaunchOptions {
    // A simulated interface unit on a pseudo-terminal serves the configured port.
    bool simulate = false;
    // Its position voltage bends like a worn potentiometer.
    bool simulateBent = false;
};

// Exit code of a command line that is answered without starting the window.
struct ExitNow {
    int code;
};

// Reads arguments (the program's name first); prints help, the version or the usage on a
// wrong option itself. Needs a QCoreApplication for the program's name. Options of the GUI
// toolkit (-platform offscreen, -style ...) are left to the window's application.
std::variant<LaunchOptions, ExitNow> ReadCommandLine(const QStringList& arguments);

} // namespace quelvo
