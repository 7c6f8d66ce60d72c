#pragma once
// The turn-to-a-place dialog: the place, its paths from the station (below a callsign's
// entity), and a button per path.

#include "dialog/DialogTemplate.h"

#include <array>

namespace quelvo::dialog {

namespace turnToPlaceId {
inline constexpr int place = 1201;
inline constexpr int paths = 1202;
inline constexpr int shortPath = 1203;
inline constexpr int longPath = 1204;
} // namespace turnToPlaceId

// In tab order. Enter turns by the short path.
inline constexpr auto turnToPlaceControls = std::to_array<Control>({
    {unaddressed, ControlKind::leftText, text::TextId::turnPlace, {7, 8, 18, 10}},
    {turnToPlaceId::place,
     ControlKind::edit,
     text::TextId::turnPlaceHint,
     {25, 5, 192, 15},
     text::TextId::turnPlace},
    {turnToPlaceId::paths,
     ControlKind::leftText,
     text::TextId::none,
     {7, 27, 210, 36},
     text::TextId::turnPaths},
    {turnToPlaceId::shortPath,
     ControlKind::defaultButton,
     text::TextId::turnShortPath,
     {7, 67, 80, 16}},
    {turnToPlaceId::longPath,
     ControlKind::pushButton,
     text::TextId::turnLongPath,
     {89, 67, 72, 16}},
    {cancelId, ControlKind::pushButton, text::TextId::dialogCancel, {164, 67, 53, 16}},
});

inline constexpr Template turnToPlaceTemplate{
    text::TextId::turnTitle, {0, 0, 223, 90}, turnToPlaceControls};

} // namespace quelvo::dialog
