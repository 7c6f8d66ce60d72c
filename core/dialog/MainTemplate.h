#pragma once
// Dialog 102, the main window: its buttons, map selector and read-only boxes above the map.

#include "dialog/DialogTemplate.h"

#include <array>

namespace quelvo::dialog {

namespace mainId {
inline constexpr int left = 1000;
inline constexpr int stop = 1001;
inline constexpr int right = 1002;
inline constexpr int map1 = 1003;
inline constexpr int settings = 1004;
inline constexpr int nudgeLeft = 1005;
inline constexpr int direction = 1006;
inline constexpr int map2 = 1007;
inline constexpr int map3 = 1008;
inline constexpr int rLine = 1009;
inline constexpr int vLine = 1010;
inline constexpr int nudgeRight = 1011;
inline constexpr int help = 1051;
inline constexpr int status = 1052;
} // namespace mainId

// The map selector's buttons, in the order of the map index.
inline constexpr std::array<int, 3> mapButtonIds{mainId::map1, mainId::map2, mainId::map3};

// In tab order.
inline constexpr std::array<Control, 14> mainDialogControls{{
    {mainId::stop,
     ControlKind::pushButton,
     text::TextId::captionStop,
     {42, 7, 30, 29},
     text::TextId::none,
     text::TextId::describeStop},
    {mainId::left,
     ControlKind::pushButton,
     text::TextId::captionLeft,
     {7, 7, 32, 16},
     text::TextId::none,
     text::TextId::describeLeft},
    {mainId::right,
     ControlKind::pushButton,
     text::TextId::captionRight,
     {76, 7, 31, 16},
     text::TextId::none,
     text::TextId::describeRight},
    {mainId::settings,
     ControlKind::pushButton,
     text::TextId::captionSettings,
     {193, 15, 30, 13},
     text::TextId::none,
     text::TextId::describeSettings},
    {mainId::map1,
     ControlKind::firstRadio,
     text::TextId::captionMap1,
     {133, 7, 41, 8},
     text::TextId::captionMap1,
     text::TextId::describeMap1},
    {mainId::map2,
     ControlKind::radio,
     text::TextId::captionMap2,
     {133, 17, 41, 8},
     text::TextId::captionMap2,
     text::TextId::describeMap2},
    {mainId::map3,
     ControlKind::radio,
     text::TextId::captionMap3,
     {133, 27, 41, 8},
     text::TextId::captionMap3,
     text::TextId::describeMap3},
    {mainId::direction,
     ControlKind::readOnlyEdit,
     text::TextId::none,
     {21, 37, 72, 13},
     text::TextId::nameDirection,
     text::TextId::describeDirection},
    {mainId::rLine,
     ControlKind::readOnlyEdit,
     text::TextId::none,
     {100, 37, 89, 13},
     text::TextId::nameRLine,
     text::TextId::describeRLine},
    {mainId::vLine,
     ControlKind::readOnlyEdit,
     text::TextId::none,
     {191, 37, 24, 13},
     text::TextId::nameVLine,
     text::TextId::describeVLine},
    {mainId::help,
     ControlKind::pushButton,
     text::TextId::captionHelp,
     {232, 15, 23, 13},
     text::TextId::none,
     text::TextId::describeHelp},
    {mainId::status,
     ControlKind::readOnlyEdit,
     text::TextId::none,
     {217, 37, 80, 12},
     text::TextId::nameStatus,
     text::TextId::describeStatus},
    {mainId::nudgeLeft,
     ControlKind::pushButton,
     text::TextId::captionNudgeLeft,
     {7, 24, 32, 12},
     text::TextId::none,
     text::TextId::describeNudgeLeft},
    {mainId::nudgeRight,
     ControlKind::pushButton,
     text::TextId::captionNudgeRight,
     {76, 24, 31, 12},
     text::TextId::none,
     text::TextId::describeNudgeRight},
}};

// The window's title comes from its presenter.
inline constexpr Template mainDialog{text::TextId::none, {0, 0, 309, 270}, mainDialogControls};

} // namespace quelvo::dialog
