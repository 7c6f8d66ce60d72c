#pragma once
// The station dialog: the station's name and place, the places computed from them, the three
// generated maps, each with its grey line, and where the Sun and the Moon stand seen from the
// place.

#include "dialog/DialogTemplate.h"

#include <array>

namespace quelvo::dialog {

namespace stationId {
inline constexpr int name = 1101;
inline constexpr int locator = 1102;
inline constexpr int locatorCentre = 1103;
inline constexpr int latitude = 1104;
inline constexpr int longitude = 1105;
inline constexpr int latLonLocator = 1106;
inline constexpr std::array<int, 3> generate{1111, 1114, 1117};
inline constexpr std::array<int, 3> radius{1112, 1115, 1118};
inline constexpr std::array<int, 3> caption{1113, 1116, 1119};
inline constexpr int error = 1120;
inline constexpr std::array<int, 3> greyLine{1121, 1122, 1123};
inline constexpr int sun = 1124;
inline constexpr int moon = 1125;
} // namespace stationId

// In tab order.
inline constexpr auto stationControls = std::to_array<Control>({
    {unaddressed, ControlKind::leftText, text::TextId::stationName, {7, 9, 42, 10}},
    {stationId::name,
     ControlKind::edit,
     text::TextId::none,
     {51, 7, 147, 15},
     text::TextId::stationName},
    {unaddressed, ControlKind::leftText, text::TextId::stationLocator, {7, 27, 42, 10}},
    {stationId::locator,
     ControlKind::edit,
     text::TextId::stationLocatorHint,
     {51, 25, 147, 15},
     text::TextId::stationLocator},
    {stationId::locatorCentre,
     ControlKind::leftText,
     text::TextId::none,
     {51, 45, 147, 10},
     text::TextId::stationLocatorCentreName},
    {unaddressed, ControlKind::leftText, text::TextId::stationLatitude, {7, 62, 42, 10}},
    {stationId::latitude,
     ControlKind::edit,
     text::TextId::stationLatitudeHint,
     {51, 60, 147, 15},
     text::TextId::stationLatitude},
    {unaddressed, ControlKind::leftText, text::TextId::stationLongitude, {7, 81, 42, 10}},
    {stationId::longitude,
     ControlKind::edit,
     text::TextId::stationLongitudeHint,
     {51, 79, 147, 15},
     text::TextId::stationLongitude},
    {stationId::latLonLocator,
     ControlKind::leftText,
     text::TextId::none,
     {51, 98, 147, 10},
     text::TextId::stationLatLonLocatorName},
    {unaddressed, ControlKind::leftText, text::TextId::stationLatLonFirst, {7, 113, 191, 24}},
    {unaddressed, ControlKind::groupBox, text::TextId::stationMaps, {7, 140, 257, 96}},
    {unaddressed, ControlKind::leftText, text::TextId::stationRadius, {59, 163, 43, 10}},
    {unaddressed, ControlKind::leftText, text::TextId::stationCaption, {107, 163, 83, 10}},
    {stationId::generate[0],
     ControlKind::checkBox,
     text::TextId::stationMap1,
     {13, 179, 44, 11},
     text::TextId::stationGenerateMap1},
    {stationId::radius[0],
     ControlKind::numberEdit,
     text::TextId::none,
     {59, 177, 43, 15},
     text::TextId::stationRadiusMap1},
    {stationId::caption[0],
     ControlKind::edit,
     text::TextId::none,
     {107, 177, 83, 15},
     text::TextId::stationCaptionMap1},
    {stationId::greyLine[0],
     ControlKind::checkBox,
     text::TextId::stationGreyLine,
     {195, 179, 62, 11},
     text::TextId::stationGreyLineMap1},
    {stationId::generate[1],
     ControlKind::checkBox,
     text::TextId::stationMap2,
     {13, 198, 44, 11},
     text::TextId::stationGenerateMap2},
    {stationId::radius[1],
     ControlKind::numberEdit,
     text::TextId::none,
     {59, 196, 43, 15},
     text::TextId::stationRadiusMap2},
    {stationId::caption[1],
     ControlKind::edit,
     text::TextId::none,
     {107, 196, 83, 15},
     text::TextId::stationCaptionMap2},
    {stationId::greyLine[1],
     ControlKind::checkBox,
     text::TextId::stationGreyLine,
     {195, 198, 62, 11},
     text::TextId::stationGreyLineMap2},
    {stationId::generate[2],
     ControlKind::checkBox,
     text::TextId::stationMap3,
     {13, 217, 44, 11},
     text::TextId::stationGenerateMap3},
    {stationId::radius[2],
     ControlKind::numberEdit,
     text::TextId::none,
     {59, 215, 43, 15},
     text::TextId::stationRadiusMap3},
    {stationId::caption[2],
     ControlKind::edit,
     text::TextId::none,
     {107, 215, 83, 15},
     text::TextId::stationCaptionMap3},
    {stationId::greyLine[2],
     ControlKind::checkBox,
     text::TextId::stationGreyLine,
     {195, 217, 62, 11},
     text::TextId::stationGreyLineMap3},
    {stationId::sun,
     ControlKind::leftText,
     text::TextId::none,
     {7, 240, 257, 10},
     text::TextId::stationSunName},
    {stationId::moon,
     ControlKind::leftText,
     text::TextId::none,
     {7, 252, 257, 10},
     text::TextId::stationMoonName},
    {stationId::error,
     ControlKind::errorText,
     text::TextId::none,
     {7, 265, 257, 22},
     text::TextId::stationError},
    {okId, ControlKind::defaultButton, text::TextId::dialogOk, {153, 291, 53, 16}},
    {cancelId, ControlKind::pushButton, text::TextId::dialogCancel, {211, 291, 53, 16}},
});

inline constexpr Template stationTemplate{
    text::TextId::stationTitle, {0, 0, 271, 314}, stationControls};

} // namespace quelvo::dialog
