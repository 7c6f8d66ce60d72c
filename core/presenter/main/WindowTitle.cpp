#include "presenter/main/WindowTitle.h"

#include "presenter/main/ProgramInfo.h"
#include "text/TextFormat.h"
#include "text/Texts.h"

namespace quelvo::presenter {

namespace {

text::TextId StateWord(link::LinkState state) {
    switch (state) {
    case link::LinkState::open:
        return text::TextId::linkOpen;
    case link::LinkState::disconnected:
        return text::TextId::linkReconnecting;
    case link::LinkState::closed:
        break;
    }
    return text::TextId::linkClosed;
}

} // namespace

std::string WindowTitle(std::string_view portName,
                        const std::optional<std::filesystem::path>& device, link::LinkState state,
                        int networkClients, UdpListening udp, std::string_view fault,
                        std::optional<astro::Body> following, std::optional<int> webWatchers) {
    std::string title = std::string(programName) + " - " + std::string(portName);
    if (device && !device->empty()) {
        title += " (" + device->string() + ")";
    }
    title += ' ';
    title += text::Text(StateWord(state));
    if (!fault.empty()) {
        title += ": ";
        title += fault;
    }
    if (networkClients > 0) {
        title += text::FormatText(text::TextId::networkClients, networkClients);
    }
    if (udp.n1mm || udp.pst) {
        const char* names = udp.n1mm && udp.pst ? "N1MM, PST" : udp.n1mm ? "N1MM" : "PST";
        title += text::FormatText(text::TextId::udpListening, names);
    }
    if (following) {
        title += text::Text(*following == astro::Body::sun ? text::TextId::titleTrackingSun
                                                           : text::TextId::titleTrackingMoon);
    }
    if (webWatchers) {
        title += text::FormatText(text::TextId::titleWebWatchers, *webWatchers);
    }
    return title;
}

} // namespace quelvo::presenter
