#pragma once
// Feeding a simulated device's protocol as its serving thread does, byte by byte, and the
// packets the controllers' tests send.

#include "sim/DeviceProtocol.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quelvo::sim::test {

// The replies to the bytes, one after the other.
inline std::string Replies(DeviceProtocol& protocol, std::string_view bytes) {
    std::string replies;
    for (const char byte : bytes) {
        if (const auto obeyed = protocol.push(byte)) {
            replies += obeyed->reply;
        }
    }
    return replies;
}

// The commands the bytes complete.
inline std::vector<DeviceProtocol::Obeyed> Commands(DeviceProtocol& protocol,
                                                    std::string_view bytes) {
    std::vector<DeviceProtocol::Obeyed> commands;
    for (const char byte : bytes) {
        if (auto obeyed = protocol.push(byte)) {
            commands.push_back(std::move(*obeyed));
        }
    }
    return commands;
}

inline std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// Rot2Prog's status and stop as Hamlib sends them, their angles zero bytes.
inline const std::string rot2progStatus = Bytes({'W', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1F, ' '});
inline const std::string rot2progStop = Bytes({'W', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0F, ' '});
// The reply at azimuth 180 (540.0), elevation 0 (360.0), in steps of 2 pulses a degree.
inline const std::string rot2progAt180 = Bytes({'W', 5, 4, 0, 0, 2, 3, 6, 0, 0, 2, ' '});

} // namespace quelvo::sim::test
