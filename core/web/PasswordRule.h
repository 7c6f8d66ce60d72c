#pragma once
// How long a password the operator chooses must be, in the dialog and on the command line alike.

#include <cstddef>
#include <string_view>

namespace quelvo::web {

inline constexpr std::size_t minimumPasswordLength = 8;

// Counted in characters (UTF-8 code points), so a Japanese password is not held to more
// characters than an English one.
bool IsLongEnoughPassword(std::string_view password);

} // namespace quelvo::web
