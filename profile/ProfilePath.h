#pragma once
// Where the profile lives.

#include <filesystem>

namespace quelvo {

// The running program's own file (from /proc/self/exe); empty when the system does not say.
std::filesystem::path CurrentExecutablePath();

// QUELVO_PROFILE, when set, names the profile outright. Otherwise the executable's path with
// the extension ".ini" (the portable form), unless that file does not exist and its folder is
// not writable (an installed program): then $XDG_CONFIG_HOME/quelvo/quelvo.ini, by default
// ~/.config/quelvo/quelvo.ini. The folder is created by the first write.
std::filesystem::path ResolveProfilePath(const std::filesystem::path& executable);

} // namespace quelvo
