#pragma once
// Where the profile lives.

#include <filesystem>

namespace quelvo::profile {

// The running program's own file (from /proc/self/exe, or the module's file name on Windows);
// empty when the system does not say.
std::filesystem::path CurrentExecutablePath();

// The folder of the program's data when it is installed as <prefix>/bin/quelvo beside
// <prefix>/share/quelvo; empty when it runs from elsewhere (a build folder).
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executable);

// QUELVO_PROFILE, when set, names the profile outright. Otherwise the executable's path with
// the extension ".ini" (the portable form), unless that file does not exist and the program is
// installed (its folder is not writable, or it lies in an installed layout, which a writable
// folder such as root's /usr/bin or an unpacked package does not make portable): then
// $XDG_CONFIG_HOME/quelvo/quelvo.ini, by default ~/.config/quelvo/quelvo.ini. The folder is
// created by the first write.
// On Windows the profile is beside the executable with its base name and ".ini" unless that
// file does not exist and the program is installed (the installer's uninstall.exe lies beside
// it) or its folder cannot be written: then %APPDATA%\Quelvo\quelvo.ini.
std::filesystem::path ResolveProfilePath(const std::filesystem::path& executable);

} // namespace quelvo::profile
