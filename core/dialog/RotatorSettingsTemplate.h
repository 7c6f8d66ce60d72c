#pragma once
// The rotator's settings: which driver turns the antenna (the interface unit, or a model of
// Hamlib's list found by a search), and for Hamlib where the controller is, its speed and the
// offset of its azimuth; a test that reads the position once with the values as they stand.

#include "dialog/DialogTemplate.h"

#include <array>

namespace quelvo::dialog {

namespace rotatorId {
inline constexpr int unit = 1701;
inline constexpr int hamlib = 1702;
inline constexpr int search = 1703;
inline constexpr int models = 1704;
inline constexpr int chosen = 1705;
inline constexpr int port = 1706;
inline constexpr int portKind = 1707;
inline constexpr int speed = 1708;
inline constexpr int offset = 1709;
inline constexpr int test = 1710;
inline constexpr int testResult = 1711;
inline constexpr int error = 1712;
} // namespace rotatorId

// In tab order. The note on the unit follows both radio buttons, which a static between them
// would split into two groups.
inline constexpr auto rotatorSettingsControls = std::to_array<Control>({
    {rotatorId::unit, ControlKind::firstRadio, text::TextId::rotatorUnit, {7, 7, 102, 12}},
    {rotatorId::hamlib, ControlKind::radio, text::TextId::rotatorHamlib, {7, 21, 102, 12}},
    {unaddressed, ControlKind::leftText, text::TextId::rotatorUnitNote, {110, 9, 143, 10}},
    {unaddressed, ControlKind::leftText, text::TextId::rotatorSearch, {19, 39, 30, 10}},
    {rotatorId::search,
     ControlKind::edit,
     text::TextId::rotatorSearchHint,
     {51, 37, 202, 15},
     text::TextId::rotatorSearch},
    {rotatorId::models,
     ControlKind::listBox,
     text::TextId::none,
     {19, 55, 234, 104},
     text::TextId::rotatorModels},
    {rotatorId::chosen,
     ControlKind::leftText,
     text::TextId::none,
     {19, 162, 234, 10},
     text::TextId::rotatorChosenName},
    {unaddressed, ControlKind::leftText, text::TextId::rotatorPort, {7, 178, 70, 10}},
    {rotatorId::port,
     ControlKind::editableComboBox,
     text::TextId::rotatorPortHint,
     {79, 176, 174, 14},
     text::TextId::rotatorPort},
    {rotatorId::portKind,
     ControlKind::leftText,
     text::TextId::none,
     {79, 192, 174, 10},
     text::TextId::rotatorPortKindName},
    {unaddressed, ControlKind::leftText, text::TextId::rotatorSpeed, {7, 208, 70, 10}},
    {rotatorId::speed,
     ControlKind::comboBox,
     text::TextId::none,
     {79, 206, 60, 14},
     text::TextId::rotatorSpeed},
    {unaddressed, ControlKind::leftText, text::TextId::rotatorOffset, {7, 226, 70, 10}},
    {rotatorId::offset,
     ControlKind::edit,
     text::TextId::none,
     {79, 224, 60, 15},
     text::TextId::rotatorOffset},
    {rotatorId::test, ControlKind::pushButton, text::TextId::rotatorTest, {7, 245, 53, 16}},
    {rotatorId::testResult,
     ControlKind::leftText,
     text::TextId::none,
     {65, 246, 188, 22},
     text::TextId::rotatorTestResultName},
    {rotatorId::error,
     ControlKind::errorText,
     text::TextId::none,
     {7, 269, 246, 33},
     text::TextId::rotatorErrorName},
    {okId, ControlKind::defaultButton, text::TextId::dialogOk, {142, 306, 53, 16}},
    {cancelId, ControlKind::pushButton, text::TextId::dialogCancel, {200, 306, 53, 16}},
});

inline constexpr Template rotatorSettingsTemplate{
    text::TextId::rotatorTitle, {0, 0, 260, 329}, rotatorSettingsControls};

} // namespace quelvo::dialog
