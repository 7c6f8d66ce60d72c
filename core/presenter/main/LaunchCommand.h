#pragma once
// The program's command line without a toolkit: --simulate, --simulate-bent, --language,
// --track, --web-password, --help and --version, a wrong option or an argument answered with the
// usage. The Win32 shell reads its command line here.

#include "astro/Body.h"
#include "text/Texts.h"

#include <optional>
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
    // The windows' language for this run, over the profile's.
    std::optional<text::Language> language;
    // The body the antenna follows once the window runs.
    std::optional<astro::Body> track;
    // No window: the web remote's password is read from standard input and stored
    // (presenter/main/WebPasswordCommand.h).
    bool webPassword = false;
};

// --language takes a language's code (text/CurrentLanguage.h).
inline constexpr std::string_view languageOptionUsage =
    "Show the windows in English (en) or Japanese (ja) for this run.";

// --track takes a body's name: sun or moon.
inline constexpr std::string_view trackOptionUsage =
    "Follow the Sun (sun) or the Moon (moon) with the antenna once the window runs.";
std::optional<astro::Body> BodyOfName(std::string_view name);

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
