#pragma once
// Dialog 100, the About box: the icon, the program's name and version, and OK.

#include "dialog/DialogTemplate.h"

#include <array>

namespace quelvo::dialog {

namespace aboutId {
inline constexpr int icon = 128;
inline constexpr int ok = 1;
} // namespace aboutId

inline constexpr std::array<Control, 3> aboutDialogControls{{
    {aboutId::icon,
     ControlKind::icon,
     text::TextId::none,
     {11, 17, 21, 21},
     text::TextId::aboutIcon},
    // The program's name and version, which the box fills in.
    {unaddressed, ControlKind::leftText, text::TextId::none, {40, 10, 119, 8}},
    {aboutId::ok, ControlKind::defaultButton, text::TextId::aboutOk, {178, 7, 50, 16}},
}};

inline constexpr Template aboutDialog{
    text::TextId::aboutTitle, {0, 0, 235, 55}, aboutDialogControls};

} // namespace quelvo::dialog
