#include "rotator/hamlib/ControllerPlaceOf.h"

#include "base/Trim.h"
#include "rotator/hamlib/ComPortPath.h"
#include "rotator/hamlib/HamlibLibrary.h"
#include "rotator/hamlib/PortKind.h"
#include "text/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <hamlib/rotator.h>

namespace quelvo::rotator {

namespace {

constexpr std::string_view comPrefix = "COM";

bool IsComPortName(std::string_view port) {
    return port.size() > comPrefix.size() && port.substr(0, comPrefix.size()) == comPrefix &&
           std::all_of(port.begin() + comPrefix.size(), port.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

PlaceOrError Refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

} // namespace

PlaceOrError ControllerPlaceOf(const profile::Profile& profile, const RotatorSettings& settings) {
    PrepareHamlib();
    const struct rot_caps* caps = rot_get_caps(settings.model);
    if (caps == nullptr) {
        return Refused(text::FormatText(text::TextId::hamlibUnknownModel, settings.model));
    }
    ControllerPlace place{settings.model, std::string(base::Trim(settings.port, base::spaceAndTab)),
                          settings.speed};
    if (place.path.empty() && caps->port_type != RIG_PORT_NONE) {
        return Refused(std::string(text::Text(text::TextId::hamlibPortMissing)));
    }
    if (KindOfPort(place.model, place.path) == PortKind::serialDevice &&
        IsComPortName(place.path)) {
        auto path = ComPortPath(profile, place.path);
        if (!path) {
            return Refused(text::FormatText(text::TextId::hamlibPortNotInList, place.path));
        }
        place.path = std::move(*path);
    }
    return {std::move(place), {}};
}

} // namespace quelvo::rotator
