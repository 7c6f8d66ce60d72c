#pragma once
// The dialog font of the windows' templates.

#include <QFont>
#include <string_view>

namespace quelvo::qt {

// The dialog font: a narrow sans-serif, Japanese glyphs from the first Japanese font
// installed, at the largest size up to the template's 9 points at which the longest usual
// direction text fits its box.
QFont DialogFont();

// The longest direction text an operator usually sees, which the direction box shows whole.
inline constexpr std::string_view longestDirectionText = "direction=359 (AD=1023)";

} // namespace quelvo::qt
