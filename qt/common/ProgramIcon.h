#pragma once
// The program's icon as the Qt shell shows it; its name and version are the presenter's.

namespace quelvo::qt {

// The window icon (icon 128), from the resources linked into the program.
inline constexpr const char* iconResource = ":/icons/quelvo.png";

} // namespace quelvo::qt
