#include "net/udp/N1mmRotorMessage.h"

#include "model/Bearing.h"
#include "model/DecimalText.h"
#include "net/udp/XmlElement.h"

#include <optional>

namespace quelvo::net {

namespace {

// N1MMRotor > stop > rotor.
constexpr int messageDepth = 3;
using model::fullTurn;
constexpr int tenthsPerDegree = 10;

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The one child called name, its text; none when absent. A repeated field is refused by
// setting error, since either value could be the one meant.
std::optional<std::string_view> Field(const XmlElement& parent, std::string_view name,
                                      std::string& error) {
    std::optional<std::string_view> found;
    for (const XmlElement& child : parent.children) {
        if (child.name != name) {
            continue;
        }
        if (found || !child.children.empty()) {
            error = std::string(name) + " given twice or with elements inside";
            return std::nullopt;
        }
        found = child.text;
    }
    return found;
}

std::optional<double> NumberIn(std::optional<std::string_view> text, double low, double high) {
    if (!text) {
        return std::nullopt;
    }
    const auto value = model::ParseDecimal(*text);
    if (!value || *value < low || *value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

ParsedDatagram ParseN1mmRotor(std::string_view datagram, std::string_view rotorName) {
    const XmlParse parsed = ParseXmlElement(datagram, messageDepth, maxDatagramBytes);
    if (!parsed.error.empty()) {
        return Refused(parsed.error);
    }
    const XmlElement& root = parsed.root;
    if (root.name != "N1MMRotor" || root.children.empty()) {
        return Refused("not an N1MMRotor message");
    }
    std::string error;
    const XmlElement* body = &root;
    bool stop = false;
    for (const XmlElement& child : root.children) {
        if (child.name == "stop") {
            if (stop || child.children.empty()) {
                return Refused("a stop without its rotor, or two");
            }
            stop = true;
            body = &child;
        }
    }
    const auto rotor = Field(*body, "rotor", error);
    if (!error.empty()) {
        return Refused(error);
    }
    if (!rotor) {
        return Refused("no rotor named");
    }
    if (!rotorName.empty() && !SameName(*rotor, rotorName)) {
        return {};
    }
    if (stop) {
        return ParsedDatagram{{RotorCommand{RotorVerb::stop}}, {}};
    }
    const auto goaziText = Field(root, "goazi", error);
    const auto offsetText = Field(root, "offset", error);
    if (!error.empty()) {
        return Refused(error);
    }
    const auto goazi = NumberIn(goaziText, 0.0, fullTurn);
    if (!goazi) {
        return Refused("goazi missing, not a number or out of range");
    }
    const auto offset = offsetText ? NumberIn(offsetText, -fullTurn, fullTurn) : 0.0;
    if (!offset) {
        return Refused("offset not a number or out of range");
    }
    return ParsedDatagram{{RotorCommand{RotorVerb::turn, model::WrappedBearing(*goazi + *offset)}},
                          {}};
}

std::string N1mmHeadingText(std::string_view name, double bearing) {
    return std::string(name) + " @ " +
           std::to_string(model::RoundedBearingSteps(bearing, tenthsPerDegree));
}

} // namespace quelvo::net
