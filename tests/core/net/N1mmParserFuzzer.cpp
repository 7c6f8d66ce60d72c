// Feeds arbitrary bytes to the N1MM rotor message parser, for any rotor and for one named: a
// refused datagram gives no command, a taken one at most one, and a turn is a bearing.

#include "net/udp/N1mmRotorMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(const quelvo::net::ParsedDatagram& parsed, std::size_t size) {
    using quelvo::net::RotorVerb;
    if ((parsed.refused() && !parsed.commands.empty()) || parsed.commands.size() > 1 ||
        (size > quelvo::net::maxDatagramBytes && !parsed.refused())) {
        std::abort();
    }
    for (const auto& command : parsed.commands) {
        const bool bearing = command.bearing >= 0.0 && command.bearing < 360.0;
        if ((command.verb != RotorVerb::turn && command.verb != RotorVerb::stop) || !bearing) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(quelvo::net::ParseN1mmRotor(bytes, ""), size);
    Check(quelvo::net::ParseN1mmRotor(bytes, "NAME"), size);
    return 0;
}
