#include "rotator/hamlib/HostReach.h"

#include "text/TextFormat.h"

namespace quelvo::rotator {

std::optional<std::string> HostReachFailure(const HostAndPort& place,
                                            std::chrono::milliseconds wait) {
    const std::string where = place.host + ":" + place.port;
    switch (TryToReach(place, wait)) {
    case Reach::connected:
        return std::nullopt;
    case Reach::unknownHost:
        return text::FormatText(text::TextId::hamlibHostUnknown, place.host);
    case Reach::refused:
        return text::FormatText(text::TextId::hamlibHostRefused, where);
    case Reach::silent:
        return text::FormatText(text::TextId::hamlibHostSilent, where);
    case Reach::failed:
        break;
    }
    return text::FormatText(text::TextId::hamlibHostUnreachable, where);
}

} // namespace quelvo::rotator
