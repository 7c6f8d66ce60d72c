#include "sim/Rot2ProgProtocol.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace quelvo::sim {

namespace {

constexpr std::size_t commandSize = 13;
constexpr char start = 'W';
constexpr char end = ' ';
constexpr std::size_t azimuthAt = 1;
constexpr std::size_t elevationAt = 6;
constexpr std::size_t commandAt = 11;
constexpr std::size_t digits = 4;
constexpr char stopCommand = 0x0F;
constexpr char statusCommand = 0x1F;
constexpr char setCommand = 0x2F;
// Angles count from -360 degrees, so that they are never negative.
constexpr double angleOrigin = 360.0;
constexpr int largestCount = 9999;
constexpr int tenthsPerDegree = 10;
// A go-to to the step the axis stands on stays put.
constexpr double deadBandDegrees = 0.5 / Rot2ProgProtocol::pulsesPerDegree;

// The angle of a set command's ASCII digits; nullopt when they are not digits.
std::optional<double> SetAngle(std::string_view text) {
    int pulses = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        pulses = pulses * 10 + (digit - '0');
    }
    return static_cast<double>(pulses) / Rot2ProgProtocol::pulsesPerDegree - angleOrigin;
}

// A reply's four digits of an angle, read in the controller's steps.
std::string ReplyAngle(double degrees) {
    const double pulses = std::round((degrees + angleOrigin) * Rot2ProgProtocol::pulsesPerDegree);
    const int tenths = std::clamp(
        static_cast<int>(std::lround(pulses * tenthsPerDegree / Rot2ProgProtocol::pulsesPerDegree)),
        0, largestCount);
    return {static_cast<char>(tenths / 1000), static_cast<char>(tenths / 100 % 10),
            static_cast<char>(tenths / 10 % 10), static_cast<char>(tenths % 10)};
}

} // namespace

Rot2ProgProtocol::Rot2ProgProtocol(const MotorConfig& azimuth)
    : ControllerProtocol(azimuth, deadBandDegrees) {}

std::optional<DeviceProtocol::Obeyed> Rot2ProgProtocol::push(char byte) {
    if (packet_.empty() && byte != start) {
        return std::nullopt;
    }
    packet_ += byte;
    if (packet_.size() < commandSize) {
        return std::nullopt;
    }
    const std::string packet = std::move(packet_);
    packet_.clear();
    if (std::optional<Obeyed> obeyed = obey(packet)) {
        return obeyed;
    }
    // Twelve bytes cannot complete a packet: feeding them again only finds its start.
    for (std::size_t at = 1; at < packet.size(); ++at) {
        push(packet[at]);
    }
    return std::nullopt;
}

std::optional<DeviceProtocol::Obeyed> Rot2ProgProtocol::obey(const std::string& packet) {
    if (packet.back() != end) {
        return std::nullopt;
    }
    Obeyed obeyed;
    switch (packet[commandAt]) {
    case stopCommand:
        obeyed.reply = position();
        obeyed.stops = true;
        stopAll();
        return obeyed;
    case statusCommand:
        obeyed.reply = position();
        return obeyed;
    case setCommand: {
        const std::string_view text = packet;
        const std::optional<double> azimuth = SetAngle(text.substr(azimuthAt, digits));
        const std::optional<double> elevation = SetAngle(text.substr(elevationAt, digits));
        if (azimuth && elevation) {
            azimuthAxis().goTo(*azimuth);
            elevationAxis().goTo(*elevation);
        }
        return obeyed;
    }
    default:
        return std::nullopt;
    }
}

std::string Rot2ProgProtocol::position() const {
    const char resolution = static_cast<char>(pulsesPerDegree);
    return start + ReplyAngle(azimuth().positionDegrees()) + resolution +
           ReplyAngle(elevationDegrees()) + resolution + end;
}

} // namespace quelvo::sim
