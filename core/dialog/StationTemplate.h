#pragma once
// The station dialog: the station's name and place, the places computed from them, and the
// three generated maps.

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
} // namespace stationId

// In tab order.
inline constexpr auto stationControls = std::to_array<Control>({
    {unaddressed, ControlKind::leftText, TextId::stationName, {7, 9, 42, 10}},
    {stationId::name, ControlKind::edit, TextId::none, {51, 7, 147, 15}, TextId::stationName},
    {unaddressed, ControlKind::leftText, TextId::stationLocator, {7, 27, 42, 10}},
    {stationId::locator,
     ControlKind::edit,
     TextId::stationLocatorHint,
     {51, 25, 147, 15},
     TextId::stationLocator},
    {stationId::locatorCentre,
     ControlKind::leftText,
     TextId::none,
     {51, 45, 147, 10},
     TextId::stationLocatorCentreName},
    {unaddressed, ControlKind::leftText, TextId::stationLatitude, {7, 62, 42, 10}},
    {stationId::latitude,
     ControlKind::edit,
     TextId::stationLatitudeHint,
     {51, 60, 147, 15},
     TextId::stationLatitude},
    {unaddressed, ControlKind::leftText, TextId::stationLongitude, {7, 81, 42, 10}},
    {stationId::longitude,
     ControlKind::edit,
     TextId::stationLongitudeHint,
     {51, 79, 147, 15},
     TextId::stationLongitude},
    {stationId::latLonLocator,
     ControlKind::leftText,
     TextId::none,
     {51, 98, 147, 10},
     TextId::stationLatLonLocatorName},
    {unaddressed, ControlKind::leftText, TextId::stationLatLonFirst, {7, 113, 191, 24}},
    {unaddressed, ControlKind::groupBox, TextId::stationMaps, {7, 140, 191, 96}},
    {unaddressed, ControlKind::leftText, TextId::stationRadius, {59, 163, 43, 10}},
    {unaddressed, ControlKind::leftText, TextId::stationCaption, {107, 163, 83, 10}},
    {stationId::generate[0],
     ControlKind::checkBox,
     TextId::stationMap1,
     {13, 179, 44, 11},
     TextId::stationGenerateMap1},
    {stationId::radius[0],
     ControlKind::numberEdit,
     TextId::none,
     {59, 177, 43, 15},
     TextId::stationRadiusMap1},
    {stationId::caption[0],
     ControlKind::edit,
     TextId::none,
     {107, 177, 83, 15},
     TextId::stationCaptionMap1},
    {stationId::generate[1],
     ControlKind::checkBox,
     TextId::stationMap2,
     {13, 198, 44, 11},
     TextId::stationGenerateMap2},
    {stationId::radius[1],
     ControlKind::numberEdit,
     TextId::none,
     {59, 196, 43, 15},
     TextId::stationRadiusMap2},
    {stationId::caption[1],
     ControlKind::edit,
     TextId::none,
     {107, 196, 83, 15},
     TextId::stationCaptionMap2},
    {stationId::generate[2],
     ControlKind::checkBox,
     TextId::stationMap3,
     {13, 217, 44, 11},
     TextId::stationGenerateMap3},
    {stationId::radius[2],
     ControlKind::numberEdit,
     TextId::none,
     {59, 215, 43, 15},
     TextId::stationRadiusMap3},
    {stationId::caption[2],
     ControlKind::edit,
     TextId::none,
     {107, 215, 83, 15},
     TextId::stationCaptionMap3},
    {stationId::error,
     ControlKind::errorText,
     TextId::none,
     {7, 240, 191, 22},
     TextId::stationError},
    {okId, ControlKind::defaultButton, TextId::dialogOk, {87, 266, 53, 16}},
    {cancelId, ControlKind::pushButton, TextId::dialogCancel, {145, 266, 53, 16}},
});

inline constexpr Template stationTemplate{TextId::stationTitle, {0, 0, 205, 289}, stationControls};

} // namespace quelvo::dialog
