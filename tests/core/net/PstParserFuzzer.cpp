// Feeds arbitrary bytes to the PST command parser: a refused datagram gives no command, a
// turn is a bearing, and the azimuth question comes alone.

#include "net/udp/PstCommands.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quelvo::net::RotorVerb;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = quelvo::net::ParsePstCommands(bytes);
    if ((parsed.refused() && !parsed.commands.empty()) ||
        (size > quelvo::net::maxDatagramBytes && !parsed.refused())) {
        std::abort();
    }
    for (const auto& command : parsed.commands) {
        if (!(command.bearing >= 0.0 && command.bearing < 360.0) ||
            (command.verb == RotorVerb::reportAzimuth && parsed.commands.size() != 1)) {
            std::abort();
        }
    }
    return 0;
}
