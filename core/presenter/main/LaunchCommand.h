#pragma once
// The program's command line without a toolkit: --simulate, --simulate-bent, --help and
// --version, a wrong option or an argument answered with the usage. The Win32 shell reads its
// command line here.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quelvo::presenter {

struct LaunchOptions {
    // A simulated interface unit serves the configured port.
    bool simulate = false;
    // Its position voltage bends like a worn potentiometer.
    bool simulateBent = false;
};

// A command line answered without starting the window: what to print where, and the exit code.
struct LaunchAnswer {
    int code = 0;
    std::string out;
    std::string err;
};

// arguments without the program's name; program names it in the usage.
std::variant<LaunchOptions, LaunchAnswer>
ReadLaunchCommand(std::string_view program, const std::vector<std::string>& arguments);

} // namespace quelvo::presenter
