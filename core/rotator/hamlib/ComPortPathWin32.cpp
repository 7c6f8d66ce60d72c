#include "rotator/hamlib/ComPortPath.h"

namespace quelvo::rotator {

// Hamlib for Windows takes "COM9" and reaches the ports above COM9 itself; given "\\.\COM9",
// some of its versions read the colon-less name as a network host.
std::optional<std::string> ComPortPath(const profile::Profile&, const std::string& name) {
    return name;
}

} // namespace quelvo::rotator
