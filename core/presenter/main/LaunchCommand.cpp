#include "presenter/main/LaunchCommand.h"

#include "presenter/main/ProgramInfo.h"
#include "presenter/main/WebPasswordCommand.h"
#include "text/CurrentLanguage.h"

namespace quelvo::presenter {

namespace {

std::string Usage(std::string_view program) {
    std::string text = "Usage: " + std::string(program) + " [options]\n";
    text += "Points an antenna through a rotator.\n\n"
            "Options:\n"
            "  -h, --help       Displays help on commandline options.\n"
            "  -v, --version    Displays version information.\n"
            "  --simulate       Run against a simulated interface unit, opened as the\n"
            "                   configured COM port for this run.\n"
            "  --simulate-bent  With --simulate: the unit's position voltage bends like a\n"
            "                   worn potentiometer, so that only a cubic calibration\n"
            "                   follows it closely.\n"
            "  --language en|ja " +
            std::string(languageOptionUsage) +
            "\n"
            "  --track sun|moon " +
            std::string(trackOptionUsage) +
            "\n"
            "  --web-password   " +
            std::string(webPasswordOptionUsage) + "\n";
    return text;
}

LaunchAnswer Refused(std::string_view program, const std::string& why) {
    return {2, {}, std::string(program) + ": " + why + "\n\n" + Usage(program)};
}

// The value of an option given as "--name value" or "--name=value"; next moves past a
// separate value.
std::string OptionValue(const std::string& argument, std::string_view name,
                        std::vector<std::string>::const_iterator& next,
                        std::vector<std::string>::const_iterator end) {
    if (argument.size() > name.size()) {
        return argument.substr(argument.find('=') + 1);
    }
    if (next + 1 != end) {
        return *++next;
    }
    return {};
}

} // namespace

std::optional<astro::Body> BodyOfName(std::string_view name) {
    if (name == "sun") {
        return astro::Body::sun;
    }
    if (name == "moon") {
        return astro::Body::moon;
    }
    return std::nullopt;
}

std::variant<LaunchOptions, LaunchAnswer>
ReadLaunchCommand(std::string_view program, const std::vector<std::string>& arguments) {
    LaunchOptions options;
    bool help = false;
    bool version = false;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string& argument = *next;
        if (argument == "--language" || argument.starts_with("--language=")) {
            const std::string value = OptionValue(argument, "--language", next, arguments.end());
            options.language = text::LanguageOfCode(value);
            if (!options.language) {
                return Refused(program, "--language takes en or ja, not '" + value + "'.");
            }
        } else if (argument == "--track" || argument.starts_with("--track=")) {
            const std::string value = OptionValue(argument, "--track", next, arguments.end());
            options.track = BodyOfName(value);
            if (!options.track) {
                return Refused(program, "--track takes sun or moon, not '" + value + "'.");
            }
        } else if (argument == "-h" || argument == "--help" || argument == "-?") {
            help = true;
        } else if (argument == "-v" || argument == "--version") {
            version = true;
        } else if (argument == "--simulate") {
            options.simulate = true;
        } else if (argument == "--simulate-bent") {
            options.simulateBent = true;
        } else if (argument == "--web-password") {
            options.webPassword = true;
        } else if (argument.starts_with('-')) {
            const std::size_t name = argument.find_first_not_of('-');
            return Refused(
                program, "Unknown option '" +
                             (name == std::string::npos ? argument : argument.substr(name)) + "'.");
        } else {
            return Refused(program, "unexpected argument '" + argument + "'");
        }
    }
    if (help) {
        return LaunchAnswer{0, Usage(program), {}};
    }
    if (version) {
        return LaunchAnswer{
            0, std::string(programName) + ' ' + std::string(programVersion) + '\n', {}};
    }
    return options;
}

} // namespace quelvo::presenter
