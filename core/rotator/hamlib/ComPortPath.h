#pragma once
// The path Hamlib opens for a COMn name of the port list. ComPortPathPosix.cpp (the device
// that [Ports] names) and ComPortPathWin32.cpp (the name itself) implement it; the build picks
// one.

#include <optional>
#include <string>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::rotator {

// Nothing when the name is not in the port list.
std::optional<std::string> ComPortPath(const profile::Profile& profile, const std::string& name);

} // namespace quelvo::rotator
