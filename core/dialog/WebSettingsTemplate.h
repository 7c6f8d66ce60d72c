#pragma once
// The web remote's settings: the switch, where it listens, who may watch and in which language
// the page speaks, the TLS certificate and key with their browse buttons, plain HTTP, the idle
// sign-out, the operator's password typed twice, and a button that makes an API key shown once.
// A line under them says why OK is refused.

#include "dialog/DialogTemplate.h"

#include <array>

namespace quelvo::dialog {

namespace webId {
inline constexpr int enabled = 1401;
inline constexpr int address = 1402;
inline constexpr int port = 1403;
inline constexpr int viewers = 1404;
inline constexpr int browserLanguage = 1405;
inline constexpr int certificate = 1406;
inline constexpr int browseCertificate = 1407;
inline constexpr int key = 1408;
inline constexpr int browseKey = 1409;
inline constexpr int plainHttp = 1410;
inline constexpr int idleMinutes = 1411;
inline constexpr int password = 1412;
inline constexpr int repeat = 1413;
inline constexpr int makeApiKey = 1414;
inline constexpr int apiKey = 1415;
inline constexpr int problem = 1416;
} // namespace webId

// In tab order.
inline constexpr auto webSettingsControls = std::to_array<Control>({
    {webId::enabled, ControlKind::checkBox, text::TextId::webEnabled, {7, 7, 256, 12}},
    {unaddressed, ControlKind::leftText, text::TextId::webAddressLabel, {7, 27, 96, 10}},
    {webId::address,
     ControlKind::edit,
     text::TextId::none,
     {105, 25, 158, 15},
     text::TextId::webAddressLabel},
    {unaddressed, ControlKind::leftText, text::TextId::webPortLabel, {7, 46, 96, 10}},
    {webId::port,
     ControlKind::numberEdit,
     text::TextId::none,
     {105, 44, 158, 15},
     text::TextId::webPortLabel},
    {webId::viewers, ControlKind::checkBox, text::TextId::webViewers, {7, 64, 256, 12}},
    {webId::browserLanguage,
     ControlKind::checkBox,
     text::TextId::webBrowserLanguage,
     {7, 80, 256, 12}},
    {unaddressed, ControlKind::leftText, text::TextId::webCertificateLabel, {7, 100, 96, 10}},
    {webId::certificate,
     ControlKind::edit,
     text::TextId::none,
     {105, 98, 110, 15},
     text::TextId::webCertificateLabel},
    {webId::browseCertificate,
     ControlKind::pushButton,
     text::TextId::webBrowse,
     {218, 98, 45, 15},
     text::TextId::none,
     text::TextId::webCertificateTitle},
    {unaddressed, ControlKind::leftText, text::TextId::webKeyLabel, {7, 119, 96, 10}},
    {webId::key,
     ControlKind::edit,
     text::TextId::none,
     {105, 117, 110, 15},
     text::TextId::webKeyLabel},
    {webId::browseKey,
     ControlKind::pushButton,
     text::TextId::webBrowse,
     {218, 117, 45, 15},
     text::TextId::none,
     text::TextId::webKeyTitle},
    {webId::plainHttp, ControlKind::checkBox, text::TextId::webPlainHttp, {7, 136, 256, 12}},
    {unaddressed, ControlKind::leftText, text::TextId::webIdleLabel, {7, 156, 96, 10}},
    {webId::idleMinutes,
     ControlKind::numberEdit,
     text::TextId::none,
     {105, 154, 158, 15},
     text::TextId::webIdleLabel},
    {unaddressed, ControlKind::leftText, text::TextId::webPasswordLabel, {7, 177, 96, 10}},
    {webId::password,
     ControlKind::passwordEdit,
     text::TextId::none,
     {105, 175, 158, 15},
     text::TextId::webPasswordLabel},
    {unaddressed, ControlKind::leftText, text::TextId::webRepeatLabel, {7, 196, 96, 10}},
    {webId::repeat,
     ControlKind::passwordEdit,
     text::TextId::none,
     {105, 194, 158, 15},
     text::TextId::webRepeatLabel},
    {unaddressed, ControlKind::leftText, text::TextId::webPasswordNote, {105, 212, 158, 20}},
    {webId::makeApiKey, ControlKind::pushButton, text::TextId::webMakeApiKey, {7, 235, 96, 15}},
    {webId::apiKey,
     ControlKind::readOnlyEdit,
     text::TextId::none,
     {105, 235, 158, 15},
     text::TextId::webApiKeyBox},
    {unaddressed, ControlKind::leftText, text::TextId::webApiKeyNote, {105, 253, 158, 20}},
    {webId::problem, ControlKind::errorText, text::TextId::none, {7, 277, 256, 20}},
    {okId, ControlKind::defaultButton, text::TextId::dialogOk, {152, 302, 53, 16}},
    {cancelId, ControlKind::pushButton, text::TextId::dialogCancel, {210, 302, 53, 16}},
});

inline constexpr Template webSettingsTemplate{
    text::TextId::webTitle, {0, 0, 270, 325}, webSettingsControls};

} // namespace quelvo::dialog
