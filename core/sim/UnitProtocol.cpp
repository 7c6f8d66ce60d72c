#include "sim/UnitProtocol.h"

#include <cstddef>

namespace quelvo::sim {

namespace {

constexpr std::string_view versionLine = "V1.00\n";
constexpr std::size_t garbageMaxLength = 40;
constexpr std::size_t overlongLength = 600;

bool IsCommandLetter(char byte) {
    return byte >= 'A' && byte <= 'Z';
}

std::string StatusLine(Drive drive) {
    switch (drive) {
    case Drive::right:
        return "R right\n";
    case Drive::left:
        return "R left\n";
    case Drive::stopped:
        break;
    }
    return "R stop\n";
}

} // namespace

std::optional<char> CommandFramer::push(char byte) {
    const char letter = previous_;
    previous_ = byte;
    if (byte == '\n' && IsCommandLetter(letter)) {
        return letter;
    }
    return std::nullopt;
}

std::string Answer(char letter, MotorModel& motor) {
    switch (letter) {
    case 'C':
        return "AD=" + std::to_string(motor.adValue()) + "\n";
    case 'V':
        return std::string(versionLine);
    case 'I':
        return StatusLine(motor.drive());
    default:
        motor.command(letter);
        return {};
    }
}

std::optional<DeviceProtocol::Obeyed> UnitProtocol::push(char byte) {
    const std::optional<char> letter = framer_.push(byte);
    if (!letter) {
        return std::nullopt;
    }
    return Obeyed{*letter, *letter == 'A', Answer(*letter, motor_)};
}

void UnitProtocol::linkLost() {
    motor_.command('A');
    framer_ = CommandFramer{};
}

std::string GarbageLine(std::mt19937& random) {
    std::uniform_int_distribution<int> length(1, garbageMaxLength);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string line;
    const int count = length(random);
    while (static_cast<int>(line.size()) < count) {
        const char next = static_cast<char>(byte(random));
        const bool readsAsReply = line.empty() && (next == 'A' || next == 'V' || next == 'R');
        if (next != '\n' && !readsAsReply) {
            line += next;
        }
    }
    return line + '\n';
}

std::string OverlongLine() {
    std::string line = "AD=1023";
    line.resize(overlongLength, 'X');
    return line + '\n';
}

} // namespace quelvo::sim
