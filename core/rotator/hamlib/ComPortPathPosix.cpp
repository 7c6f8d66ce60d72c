#include "link/PortTable.h"
#include "rotator/hamlib/ComPortPath.h"

namespace quelvo::rotator {

std::optional<std::string> ComPortPath(const profile::Profile& profile, const std::string& name) {
    const auto device = link::PortDevice(profile, name);
    return device ? std::optional<std::string>(device->string()) : std::nullopt;
}

} // namespace quelvo::rotator
