#pragma once
// The program's name and version, as the window title and the About box show them.

#include <string_view>

namespace quelvo::ui {

inline constexpr std::string_view programName = "Quelvo";
// From the project's version in CMake.
inline constexpr std::string_view programVersion = QUELVO_VERSION;
// The window icon (icon 128), from the resources linked into the program.
inline constexpr const char* iconResource = ":/icons/quelvo.png";

} // namespace quelvo::ui
