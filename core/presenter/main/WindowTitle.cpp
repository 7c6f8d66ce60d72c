#include "presenter/main/WindowTitle.h"

#include "presenter/main/ProgramInfo.h"
#include "text/TextFormat.h"
#include "text/Texts.h"

namespace quelvo::presenter {

namespace {

TextId StateWord(LinkState state) {
    switch (state) {
    case LinkState::open:
        return TextId::linkOpen;
    case LinkState::disconnected:
        return TextId::linkReconnecting;
    case LinkState::closed:
        break;
    }
    return TextId::linkClosed;
}

} // namespace

std::string WindowTitle(std::string_view portName,
                        const std::optional<std::filesystem::path>& device, LinkState state,
                        int networkClients, UdpListening udp) {
    std::string title = std::string(programName) + " - " + std::string(portName);
    if (device && !device->empty()) {
        title += " (" + device->string() + ")";
    }
    title += ' ';
    title += Text(StateWord(state));
    if (networkClients > 0) {
        title += FormatText(TextId::networkClients, networkClients);
    }
    if (udp.n1mm || udp.pst) {
        const char* names = udp.n1mm && udp.pst ? "N1MM, PST" : udp.n1mm ? "N1MM" : "PST";
        title += FormatText(TextId::udpListening, names);
    }
    return title;
}

} // namespace quelvo::presenter
