#pragma once
// quelvo --web-password: the web remote's operator password set without the window, from one
// line of standard input (not shown while typed on a terminal), stored in [Web] only as its
// hash. Nothing secret is printed.

#include "presenter/main/LaunchCommand.h"

#include <optional>
#include <string>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::presenter {

inline constexpr std::string_view webPasswordOptionUsage =
    "Read the web remote's password from standard input (one line, 8 characters or more), "
    "store its hash and exit.";

// line: what was read, nothing when the input ended first. Exit code 0 when the hash is
// stored, 2 when the line is refused or the profile cannot be written.
LaunchAnswer StoreWebPassword(profile::Profile& profile, const std::optional<std::string>& line);

// Reads the line from standard input and stores it as StoreWebPassword does, in the profile
// the program would use (QUELVO_PROFILE, beside the program, or the user's).
LaunchAnswer RunWebPasswordCommand();

} // namespace quelvo::presenter
