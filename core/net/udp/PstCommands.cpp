#include "net/udp/PstCommands.h"

#include "model/Bearing.h"
#include "model/DecimalText.h"
#include "net/udp/XmlElement.h"

namespace quelvo::net {

namespace {

// PST > AZIMUTH.
constexpr int messageDepth = 2;

} // namespace

ParsedDatagram ParsePstCommands(std::string_view datagram) {
    const XmlParse parsed = ParseXmlElement(datagram, messageDepth, maxDatagramBytes);
    if (!parsed.error.empty()) {
        return Refused(parsed.error);
    }
    const XmlElement& root = parsed.root;
    if (root.name != "PST") {
        return Refused("not a PST message");
    }
    if (root.children.empty()) {
        if (root.text != "AZ?") {
            return Refused("unknown PST text");
        }
        return ParsedDatagram{{RotorCommand{RotorVerb::reportAzimuth}}, {}};
    }
    ParsedDatagram commands;
    for (const XmlElement& element : root.children) {
        if (element.name == "AZIMUTH") {
            const auto bearing = model::ParseDecimal(element.text);
            if (!bearing || *bearing < 0.0 || *bearing > model::fullTurn) {
                return Refused("AZIMUTH not a number from 0 to 360");
            }
            // A full turn is north; adding 0 makes "-0" a plain 0.
            commands.commands.push_back(
                {RotorVerb::turn, *bearing >= model::fullTurn ? 0.0 : *bearing + 0.0});
        } else if (element.name == "STOP" || element.name == "PARK") {
            if (element.text != "1") {
                return Refused(std::string(element.name) + " other than 1");
            }
            commands.commands.push_back(
                {element.name == "STOP" ? RotorVerb::stop : RotorVerb::park});
        }
    }
    return commands;
}

std::string PstAzimuthReply(double bearing) {
    return "AZ:" + std::to_string(model::RoundedBearingSteps(bearing, 1));
}

} // namespace quelvo::net
