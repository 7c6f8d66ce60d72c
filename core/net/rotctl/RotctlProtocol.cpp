#include "net/rotctl/RotctlProtocol.h"

#include "base/Trim.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace quelvo::net {

namespace {

struct VerbName {
    char shortName;
    std::string_view longName;
    Verb verb;
};

constexpr std::array<VerbName, 9> verbs{{
    {'p', "get_pos", Verb::getPos},
    {'P', "set_pos", Verb::setPos},
    {'S', "stop", Verb::stop},
    {'K', "park", Verb::park},
    {'M', "move", Verb::move},
    {'_', "get_info", Verb::getInfo},
    {'\0', "dump_state", Verb::dumpState},
    {'1', "dump_caps", Verb::dumpCaps},
    {'q', "quit", Verb::quit},
}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && !IsBlank(text[at])) {
            ++at;
        }
        if (at > start) {
            words.push_back(text.substr(start, at - start));
        }
    }
    return words;
}

std::optional<Verb> FindVerb(std::string_view word) {
    if (word.size() > 1 && word.front() == '\\') {
        const std::string_view name = word.substr(1);
        for (const auto& entry : verbs) {
            if (entry.longName == name) {
                return entry.verb;
            }
        }
        return std::nullopt;
    }
    if (word.size() == 1) {
        // Both cases of q end the session, as in rotctld.
        const char letter = word.front() == 'Q' ? 'q' : word.front();
        for (const auto& entry : verbs) {
            if (entry.shortName != '\0' && entry.shortName == letter) {
                return entry.verb;
            }
        }
    }
    return std::nullopt;
}

// A decimal number; a decimal comma is taken as a point (locales that write 90,5).
std::optional<double> ParseNumber(std::string_view word) {
    if (word.size() > 64) {
        return std::nullopt;
    }
    std::string text(word);
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseInteger(std::string_view word) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

bool IsSeparatorCharacter(char c) {
    // '\\' starts a long name, '_' is get_info and '#' a comment.
    return std::ispunct(static_cast<unsigned char>(c)) != 0 && c != '\\' && c != '_' && c != '#';
}

std::string Fixed(const char* format, double value) {
    std::array<char, 64> text{};
    const int length = std::snprintf(text.data(), text.size(), format, value);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp(length, 0, 63)));
}

std::string Header(const ParsedLine& line) {
    std::string header(LongName(line.verb));
    header += ':';
    if (!line.arguments.empty()) {
        header += ' ';
        header += line.arguments;
    }
    return header;
}

// An extended reply: the header, the records, then the result, all separated by the
// client's separator; the reply ends with a line feed whatever the separator.
std::string Extended(const ParsedLine& line, const std::vector<std::string>& records, int code) {
    std::string reply = Header(line);
    reply += line.separator;
    for (const auto& record : records) {
        reply += record;
        reply += line.separator;
    }
    reply += "RPRT " + std::to_string(code) + '\n';
    return reply;
}

} // namespace

std::string_view LongName(Verb verb) {
    for (const auto& entry : verbs) {
        if (entry.verb == verb) {
            return entry.longName;
        }
    }
    return {};
}

ParsedLine ParseRotctlLine(std::string_view text) {
    ParsedLine line;
    text = base::TrimStart(text, base::spaceAndTab);
    if (text.empty() || text.front() == '#') {
        return line;
    }
    if (text.front() == '+' || IsSeparatorCharacter(text.front())) {
        line.extended = true;
        line.separator = text.front() == '+' ? '\n' : text.front();
        text.remove_prefix(1);
    }
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.empty()) {
        line.kind = LineKind::unknown;
        return line;
    }
    const std::optional<Verb> verb = FindVerb(words.front());
    if (!verb) {
        line.kind = LineKind::unknown;
        return line;
    }
    line.verb = *verb;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (i > 1) {
            line.arguments += ' ';
        }
        line.arguments += words[i];
    }
    const std::size_t argumentCount = words.size() - 1;
    line.kind = LineKind::badArgument;
    switch (line.verb) {
    case Verb::setPos: {
        if (argumentCount != 2) {
            return line;
        }
        const auto azimuth = ParseNumber(words[1]);
        const auto elevation = ParseNumber(words[2]);
        if (!azimuth || !elevation) {
            return line;
        }
        line.azimuth = *azimuth;
        line.elevation = *elevation;
        break;
    }
    case Verb::move: {
        if (argumentCount != 2) {
            return line;
        }
        const auto direction = ParseInteger(words[1]);
        const auto speed = ParseInteger(words[2]);
        if (!direction || !speed) {
            return line;
        }
        line.direction = *direction;
        line.speed = *speed;
        break;
    }
    case Verb::quit:
        break;
    default:
        if (argumentCount != 0) {
            return line;
        }
        break;
    }
    line.kind = LineKind::command;
    return line;
}

std::string FormatResult(const ParsedLine& line, int code) {
    if (line.kind == LineKind::unknown || !line.extended) {
        return "RPRT " + std::to_string(code) + '\n';
    }
    return Extended(line, {}, code);
}

std::string FormatPosition(const ParsedLine& line, double azimuth, double elevation) {
    const std::string az = Fixed("%.2f", azimuth);
    const std::string el = Fixed("%.2f", elevation);
    if (!line.extended) {
        return az + '\n' + el + '\n';
    }
    return Extended(line, {"Azimuth: " + az, "Elevation: " + el}, rotator::rprtOk);
}

std::string FormatInfo(const ParsedLine& line, std::string_view info) {
    if (!line.extended) {
        return std::string(info) + '\n';
    }
    return Extended(line, {"Info: " + std::string(info)}, rotator::rprtOk);
}

std::string FormatDumpState(const ParsedLine& line, const rotator::RotatorLimits& limits) {
    const std::string minAz = Fixed("%f", limits.minAzimuth);
    const std::string maxAz = Fixed("%f", limits.maxAzimuth);
    const std::string minEl = Fixed("%f", limits.minElevation);
    const std::string maxEl = Fixed("%f", limits.maxElevation);
    const std::string model = std::to_string(limits.model);
    if (!line.extended) {
        return "1\n" + model + "\nmin_az=" + minAz + "\nmax_az=" + maxAz + "\nmin_el=" + minEl +
               "\nmax_el=" + maxEl + "\nsouth_zero=0\nrot_type=Az\ndone\n";
    }
    return Extended(line,
                    {"rotctld Protocol Ver: 1", "Rotor Model: " + model,
                     "Minimum Azimuth: " + minAz, "Maximum Azimuth: " + maxAz,
                     "Minimum Elevation: " + minEl, "Maximum Elevation: " + maxEl, "South Zero: 0",
                     "rot_type=Az", "done"},
                    rotator::rprtOk);
}

std::string FormatDumpCaps(const ParsedLine& line, const rotator::RotatorLimits& limits,
                           std::string_view modelName) {
    // One block of tab-aligned lines whatever the separator, as rotctld sends it.
    std::string caps = "Caps dump for model:\t" + std::to_string(limits.model) + "\n";
    caps += "Model name:\t\t" + std::string(modelName) + "\n";
    caps += "Rot type:\t\tAzimuth\n";
    caps += "Port type:\t\tNetwork link\n";
    caps += "Status flags: None\n\n";
    caps += "Min Azimuth:\t\t" + Fixed("%.2f", limits.minAzimuth) + "\n";
    caps += "Max Azimuth:\t\t" + Fixed("%.2f", limits.maxAzimuth) + "\n";
    caps += "Min Elevation:\t\t" + Fixed("%.2f", limits.minElevation) + "\n";
    caps += "Max Elevation:\t\t" + Fixed("%.2f", limits.maxElevation) + "\n";
    caps += "Can set Position:\tY\n"
            "Can get Position:\tY\n"
            "Can Stop:\t\tY\n"
            "Can Park:\t\tY\n"
            "Can Reset:\t\tN\n"
            "Can Move:\t\tY\n"
            "Can get Info:\t\tY\n"
            "Can get Status:\t\tN\n"
            "\nOverall backend warnings: 0\n";
    std::string reply;
    if (line.extended) {
        reply = Header(line) + line.separator;
    }
    return reply + caps + "RPRT " + std::to_string(rotator::rprtOk) + "\n";
}

} // namespace quelvo::net
