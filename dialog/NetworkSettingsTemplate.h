#pragma once
// The rotctld server's settings: the switch, where it listens, the park bearing and the
// clients it admits.

#include "dialog/DialogTemplate.h"

#include <array>

namespace quelvo::dialog {

namespace networkId {
inline constexpr int enabled = 1301;
inline constexpr int address = 1302;
inline constexpr int port = 1303;
inline constexpr int park = 1304;
inline constexpr int allow = 1305;
} // namespace networkId

// In tab order.
inline constexpr auto networkSettingsControls = std::to_array<Control>({
    {networkId::enabled, ControlKind::checkBox, TextId::networkEnabled, {7, 7, 200, 12}, {}, {}},
    {-1, ControlKind::label, TextId::networkAddress, {7, 27, 91, 10}, {}, {}},
    {networkId::address, ControlKind::edit, {}, {100, 25, 138, 15}, TextId::networkAddress, {}},
    {-1, ControlKind::label, TextId::networkPort, {7, 46, 91, 10}, {}, {}},
    {networkId::port, ControlKind::spinEdit, {}, {100, 44, 138, 15}, TextId::networkPort, {}},
    {-1, ControlKind::label, TextId::networkPark, {7, 65, 91, 10}, {}, {}},
    {networkId::park, ControlKind::spinEdit, {}, {100, 63, 138, 15}, TextId::networkPark, {}},
    {-1, ControlKind::label, TextId::networkAllow, {7, 84, 91, 10}, {}, {}},
    {networkId::allow, ControlKind::edit, {}, {100, 82, 138, 15}, TextId::networkAllow, {}},
    {-1, ControlKind::label, TextId::networkAllowNote, {7, 101, 231, 26}, {}, {}},
    {okId, ControlKind::defaultPushButton, TextId::dialogOk, {127, 131, 53, 16}, {}, {}},
    {cancelId, ControlKind::pushButton, TextId::dialogCancel, {185, 131, 53, 16}, {}, {}},
});

inline constexpr Template networkSettingsTemplate{
    TextId::networkTitle, {0, 0, 245, 154}, networkSettingsControls};

} // namespace quelvo::dialog
