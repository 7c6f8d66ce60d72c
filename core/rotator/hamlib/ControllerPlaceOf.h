#pragma once
// Where the [Rotator] settings say the controller is, as Hamlib opens it: port is a COMn name
// of the port list, a device path, or host:port (rotator/hamlib/PortKind.h). A COMn name is
// looked up as the interface unit's port names are: on Linux its device in [Ports], on
// Windows the name itself, which is how Hamlib for Windows names a serial port.
//
// Any thread; reads the profile.

#include "rotator/RotatorSettings.h"
#include "rotator/hamlib/ControllerLink.h"

#include <optional>
#include <string>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::rotator {

struct PlaceOrError {
    std::optional<ControllerPlace> place;
    // Our text of why there is none: an unknown model, no port, a COMn name not in the list.
    std::string error;
};

PlaceOrError ControllerPlaceOf(const profile::Profile& profile, const RotatorSettings& settings);

} // namespace quelvo::rotator
