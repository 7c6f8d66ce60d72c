#pragma once
// The rotctld server's settings: the switch, where it listens, the park bearing and the
// clients it admits; below them the logging programs' UDP listeners, each with its switch and
// port, and the rotor name the N1MM messages are for.

#include "dialog/DialogTemplate.h"

#include <array>

namespace quelvo::dialog {

namespace networkId {
inline constexpr int enabled = 1301;
inline constexpr int address = 1302;
inline constexpr int port = 1303;
inline constexpr int park = 1304;
inline constexpr int allow = 1305;
inline constexpr int n1mmEnabled = 1306;
inline constexpr int n1mmPort = 1307;
inline constexpr int n1mmRotor = 1308;
inline constexpr int pstEnabled = 1309;
inline constexpr int pstPort = 1310;
} // namespace networkId

// In tab order.
inline constexpr auto networkSettingsControls = std::to_array<Control>({
    {networkId::enabled, ControlKind::checkBox, text::TextId::networkEnabled, {7, 7, 200, 12}},
    {unaddressed, ControlKind::leftText, text::TextId::networkAddress, {7, 27, 91, 10}},
    {networkId::address,
     ControlKind::edit,
     text::TextId::none,
     {100, 25, 138, 15},
     text::TextId::networkAddress},
    {unaddressed, ControlKind::leftText, text::TextId::networkPort, {7, 46, 91, 10}},
    {networkId::port,
     ControlKind::numberEdit,
     text::TextId::none,
     {100, 44, 138, 15},
     text::TextId::networkPort},
    {unaddressed, ControlKind::leftText, text::TextId::networkPark, {7, 65, 91, 10}},
    {networkId::park,
     ControlKind::numberEdit,
     text::TextId::none,
     {100, 63, 138, 15},
     text::TextId::networkPark},
    {unaddressed, ControlKind::leftText, text::TextId::networkAllow, {7, 84, 91, 10}},
    {networkId::allow,
     ControlKind::edit,
     text::TextId::none,
     {100, 82, 138, 15},
     text::TextId::networkAllow},
    {unaddressed, ControlKind::leftText, text::TextId::networkAllowNote, {7, 101, 231, 26}},
    {networkId::n1mmEnabled, ControlKind::checkBox, text::TextId::n1mmEnabled, {7, 131, 231, 12}},
    {unaddressed, ControlKind::leftText, text::TextId::n1mmPort, {7, 150, 91, 10}},
    {networkId::n1mmPort,
     ControlKind::numberEdit,
     text::TextId::none,
     {100, 148, 138, 15},
     text::TextId::n1mmPort},
    {unaddressed, ControlKind::leftText, text::TextId::n1mmRotor, {7, 169, 91, 10}},
    {networkId::n1mmRotor,
     ControlKind::edit,
     text::TextId::none,
     {100, 167, 138, 15},
     text::TextId::n1mmRotor},
    {networkId::pstEnabled, ControlKind::checkBox, text::TextId::pstUdpEnabled, {7, 188, 231, 12}},
    {unaddressed, ControlKind::leftText, text::TextId::pstUdpPort, {7, 207, 91, 10}},
    {networkId::pstPort,
     ControlKind::numberEdit,
     text::TextId::none,
     {100, 205, 138, 15},
     text::TextId::pstUdpPort},
    {okId, ControlKind::defaultButton, text::TextId::dialogOk, {127, 228, 53, 16}},
    {cancelId, ControlKind::pushButton, text::TextId::dialogCancel, {185, 228, 53, 16}},
});

inline constexpr Template networkSettingsTemplate{
    text::TextId::networkTitle, {0, 0, 245, 251}, networkSettingsControls};

} // namespace quelvo::dialog
