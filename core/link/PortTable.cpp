/*
 * Builds the port list anew for each query, which on Linux can also number new devices, and
 * searches it.
 */
#include "link/PortTable.h"

#include <algorithm>

namespace quelvo::link {

bool PortIsPresent(profile::Profile& profile, const SystemRoots& roots,
                   const std::string& portName) {
    std::vector<std::string> list;
    EnumerateSerialPorts(profile, roots, list);
    return std::find(list.begin(), list.end(), portName) != list.end();
}

} // namespace quelvo::link
