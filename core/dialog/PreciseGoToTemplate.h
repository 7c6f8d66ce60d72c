#pragma once
// The precise go-to's switch, a line on what it does, and what has been learned so far.

#include "dialog/DialogTemplate.h"

#include <array>

namespace quelvo::dialog {

namespace preciseGoToId {
inline constexpr int precise = 1401;
inline constexpr int learned = 1402;
} // namespace preciseGoToId

// In tab order.
inline constexpr auto preciseGoToControls = std::to_array<Control>({
    {preciseGoToId::precise, ControlKind::checkBox, text::TextId::preciseSwitch, {7, 7, 200, 12}},
    {unaddressed, ControlKind::leftText, text::TextId::preciseNote, {7, 25, 201, 26}},
    {preciseGoToId::learned,
     ControlKind::leftText,
     text::TextId::none,
     {7, 55, 201, 20},
     text::TextId::preciseLearnedName},
    {okId, ControlKind::defaultButton, text::TextId::dialogOk, {100, 78, 53, 16}},
    {cancelId, ControlKind::pushButton, text::TextId::dialogCancel, {156, 78, 53, 16}},
});

inline constexpr Template preciseGoToTemplate{
    text::TextId::preciseTitle, {0, 0, 215, 101}, preciseGoToControls};

} // namespace quelvo::dialog
