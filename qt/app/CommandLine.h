#pragma once
// The program's command line, read before the window and its display exist, so that --help,
// --version and a wrong option are answered on a machine without a display.

#include "presenter/main/LaunchCommand.h"

#include <QStringList>
#include <variant>

namespace quelvo::qt {

// The options are the core's; Qt's parser adds the toolkit's own and its help.
using LaunchOptions = presenter::LaunchOptions;

// Exit code of a command line that is answered without starting the window.
struct ExitNow {
    int code;
};

// Reads arguments (the program's name first); prints help, the version or the usage on a
// wrong option itself. Needs a QCoreApplication for the program's name. Options of the GUI
// toolkit (-platform offscreen, -style ...) are left to the window's application.
std::variant<LaunchOptions, ExitNow> ReadCommandLine(const QStringList& arguments);

} // namespace quelvo::qt
