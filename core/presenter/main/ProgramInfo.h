#pragma once
// The program's name and version, as the window title, the About box and the network
// clients see them.

#include <string_view>

namespace quelvo::presenter {

inline constexpr std::string_view programName = "Quelvo";
// From the project's version in CMake.
inline constexpr std::string_view programVersion = QUELVO_VERSION;

} // namespace quelvo::presenter
