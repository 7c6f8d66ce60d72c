#include "sim/Gs232Protocol.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <utility>

namespace quelvo::sim {

namespace {

// The longest command line the interface keeps; the longest it knows is "W120 045".
constexpr std::size_t lineLimit = 32;
// Its readings are whole degrees: a go-to to the angle it reads already stays put.
constexpr double deadBandDegrees = 0.5;
constexpr int angleDigits = 3;
constexpr char lowestSpeed = '1';
constexpr char highestSpeed = '4';

char Upper(char byte) {
    return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
}

// An angle of three digits, as the interface takes them; nullopt for anything else.
std::optional<int> ThreeDigits(std::string_view text) {
    if (text.size() != angleDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0');
}

// "120 045": two angles with one space between.
std::optional<std::pair<int, int>> TwoAngles(std::string_view text) {
    if (text.size() != 2 * angleDigits + 1 || text[angleDigits] != ' ') {
        return std::nullopt;
    }
    const std::optional<int> first = ThreeDigits(text.substr(0, angleDigits));
    const std::optional<int> second = ThreeDigits(text.substr(angleDigits + 1));
    if (!first || !second) {
        return std::nullopt;
    }
    return std::pair{*first, *second};
}

bool Within(int degrees, const ControllerAxis& axis) {
    return degrees <= axis.motor().config().maxDegrees;
}

// The letter a command is counted by.
char LetterOf(std::string_view line) {
    return line.front() >= 'A' && line.front() <= 'Z' ? line.front() : '\0';
}

} // namespace

Gs232Protocol::Gs232Protocol(Gs232Model model, const MotorConfig& azimuth)
    : ControllerProtocol(azimuth, deadBandDegrees), model_(model) {}

std::optional<DeviceProtocol::Obeyed> Gs232Protocol::push(char byte) {
    if (byte == '\n') {
        return std::nullopt;
    }
    if (byte != '\r') {
        if (line_.size() < lineLimit) {
            line_ += Upper(byte);
        } else {
            overlong_ = true;
        }
        return std::nullopt;
    }
    const std::string line = std::exchange(line_, {});
    if (line.empty()) {
        return std::nullopt;
    }
    if (std::exchange(overlong_, false)) {
        return Obeyed{LetterOf(line), false, refused()};
    }
    return obey(line);
}

DeviceProtocol::Obeyed Gs232Protocol::obey(std::string_view line) {
    Obeyed obeyed;
    obeyed.letter = LetterOf(line);
    ControllerAxis& azimuth = azimuthAxis();
    ControllerAxis& elevation = elevationAxis();
    const std::string_view gap = model_ == Gs232Model::b ? "  " : "";
    const std::optional<int> to = ThreeDigits(line.substr(1));
    const std::optional<std::pair<int, int>> pair = TwoAngles(line.substr(1));
    std::string data;
    if (line == "C") {
        data = angle("AZ", azimuth.positionDegrees());
    } else if (line == "C2") {
        data = angle("AZ", azimuth.positionDegrees()) + std::string(gap) +
               angle("EL", elevation.positionDegrees());
    } else if (line == "B") {
        data = angle("EL", elevation.positionDegrees());
    } else if (line == "R" || line == "L" || line == "A") {
        azimuth.turn(line == "R" ? Drive::right : line == "L" ? Drive::left : Drive::stopped);
        obeyed.stops = line == "A";
    } else if (line == "U" || line == "D" || line == "E") {
        elevation.turn(line == "U" ? Drive::right : line == "D" ? Drive::left : Drive::stopped);
    } else if (line == "S") {
        stopAll();
        obeyed.stops = true;
    } else if (line.front() == 'M' && to && Within(*to, azimuth)) {
        azimuth.goTo(*to);
    } else if (line.front() == 'W' && pair && Within(pair->first, azimuth) &&
               Within(pair->second, elevation)) {
        azimuth.goTo(pair->first);
        elevation.goTo(pair->second);
    } else if (line.size() == 2 && line.front() == 'X' && line[1] >= lowestSpeed &&
               line[1] <= highestSpeed) {
        // The speed is taken and the motor keeps its own.
    } else {
        obeyed.reply = refused();
        return obeyed;
    }
    obeyed.reply = answered(data);
    return obeyed;
}

std::string Gs232Protocol::answered(std::string_view data) const {
    if (!data.empty()) {
        return std::string(data) + "\r\n";
    }
    return model_ == Gs232Model::a ? "\r" : "";
}

std::string Gs232Protocol::refused() const {
    return model_ == Gs232Model::a ? "?>\r" : "?>\r\n";
}

std::string Gs232Protocol::angle(const char* label, double degrees) const {
    const int reading = std::clamp(static_cast<int>(std::lround(degrees)), 0, 999);
    char text[16];
    if (model_ == Gs232Model::a) {
        std::snprintf(text, sizeof text, "+0%03d", reading);
    } else {
        std::snprintf(text, sizeof text, "%s=%03d", label, reading);
    }
    return text;
}

} // namespace quelvo::sim
