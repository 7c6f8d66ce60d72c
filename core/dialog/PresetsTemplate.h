#pragma once
// The presets dialog: ten rows of a name and a place, and the park bearing.

#include "dialog/DialogTemplate.h"

#include <array>

namespace quelvo::dialog {

namespace presetsId {
inline constexpr std::array<int, 10> name{1601, 1602, 1603, 1604, 1605,
                                          1606, 1607, 1608, 1609, 1610};
inline constexpr std::array<int, 10> place{1611, 1612, 1613, 1614, 1615,
                                           1616, 1617, 1618, 1619, 1620};
inline constexpr int park = 1621;
inline constexpr int error = 1622;
} // namespace presetsId

// In tab order: each row's name, then its place.
inline constexpr auto presetsControls = std::to_array<Control>({
    {unaddressed, ControlKind::leftText, TextId::presetsName, {7, 6, 90, 10}},
    {unaddressed, ControlKind::leftText, TextId::presetsPlace, {101, 6, 144, 10}},
    {presetsId::name[0], ControlKind::edit, TextId::none, {7, 18, 90, 14}, TextId::presetsName1},
    {presetsId::place[0],
     ControlKind::edit,
     TextId::none,
     {101, 18, 144, 14},
     TextId::presetsPlace1},
    {presetsId::name[1], ControlKind::edit, TextId::none, {7, 35, 90, 14}, TextId::presetsName2},
    {presetsId::place[1],
     ControlKind::edit,
     TextId::none,
     {101, 35, 144, 14},
     TextId::presetsPlace2},
    {presetsId::name[2], ControlKind::edit, TextId::none, {7, 52, 90, 14}, TextId::presetsName3},
    {presetsId::place[2],
     ControlKind::edit,
     TextId::none,
     {101, 52, 144, 14},
     TextId::presetsPlace3},
    {presetsId::name[3], ControlKind::edit, TextId::none, {7, 69, 90, 14}, TextId::presetsName4},
    {presetsId::place[3],
     ControlKind::edit,
     TextId::none,
     {101, 69, 144, 14},
     TextId::presetsPlace4},
    {presetsId::name[4], ControlKind::edit, TextId::none, {7, 86, 90, 14}, TextId::presetsName5},
    {presetsId::place[4],
     ControlKind::edit,
     TextId::none,
     {101, 86, 144, 14},
     TextId::presetsPlace5},
    {presetsId::name[5], ControlKind::edit, TextId::none, {7, 103, 90, 14}, TextId::presetsName6},
    {presetsId::place[5],
     ControlKind::edit,
     TextId::none,
     {101, 103, 144, 14},
     TextId::presetsPlace6},
    {presetsId::name[6], ControlKind::edit, TextId::none, {7, 120, 90, 14}, TextId::presetsName7},
    {presetsId::place[6],
     ControlKind::edit,
     TextId::none,
     {101, 120, 144, 14},
     TextId::presetsPlace7},
    {presetsId::name[7], ControlKind::edit, TextId::none, {7, 137, 90, 14}, TextId::presetsName8},
    {presetsId::place[7],
     ControlKind::edit,
     TextId::none,
     {101, 137, 144, 14},
     TextId::presetsPlace8},
    {presetsId::name[8], ControlKind::edit, TextId::none, {7, 154, 90, 14}, TextId::presetsName9},
    {presetsId::place[8],
     ControlKind::edit,
     TextId::none,
     {101, 154, 144, 14},
     TextId::presetsPlace9},
    {presetsId::name[9], ControlKind::edit, TextId::none, {7, 171, 90, 14}, TextId::presetsName10},
    {presetsId::place[9],
     ControlKind::edit,
     TextId::none,
     {101, 171, 144, 14},
     TextId::presetsPlace10},
    {unaddressed, ControlKind::leftText, TextId::presetsPark, {7, 194, 90, 10}},
    {presetsId::park, ControlKind::edit, TextId::none, {101, 192, 60, 14}, TextId::presetsParkName},
    {presetsId::error,
     ControlKind::errorText,
     TextId::none,
     {7, 211, 238, 20},
     TextId::presetsError},
    {okId, ControlKind::defaultButton, TextId::dialogOk, {134, 235, 53, 16}},
    {cancelId, ControlKind::pushButton, TextId::dialogCancel, {192, 235, 53, 16}},
});

inline constexpr Template presetsTemplate{TextId::presetsTitle, {0, 0, 252, 258}, presetsControls};

} // namespace quelvo::dialog
