#pragma once
// The key of every text a window, a message box or a log shows to an operator. Texts are
// looked up with Text() (text/Texts.h); keys are grouped by the part that shows them.

namespace quelvo {

enum class TextId : int {
    // No text: a control without a caption.
    none,
    // Controller and poll schedule
    timerUnavailable,
    // Main window
    networkServerFailed,
    generatedMapFailed,
    noStation,
    // Settings dialog and calibration plot
    // Station, turn to place, network settings, precise go-to, About
    dialogOk,
    dialogCancel,
    stationTitle,
    stationName,
    stationLocator,
    stationLocatorHint,
    stationLocatorCentreName,
    stationLocatorCentre,
    stationLatitude,
    stationLatitudeHint,
    stationLongitude,
    stationLongitudeHint,
    stationLatLonLocatorName,
    stationLatLonLocator,
    stationLatLonFirst,
    stationMaps,
    stationRadius,
    stationCaption,
    stationMap1,
    stationGenerateMap1,
    stationRadiusMap1,
    stationCaptionMap1,
    stationMap2,
    stationGenerateMap2,
    stationRadiusMap2,
    stationCaptionMap2,
    stationMap3,
    stationGenerateMap3,
    stationRadiusMap3,
    stationCaptionMap3,
    stationError,
    turnTitle,
    turnPlace,
    turnPlaceHint,
    turnPaths,
    turnPathsText,
    turnShortPath,
    turnLongPath,
    networkTitle,
    networkEnabled,
    networkAddress,
    networkPort,
    networkPark,
    networkAllow,
    networkAllowNote,
    preciseTitle,
    preciseSwitch,
    preciseNote,
    preciseLearnedName,
    preciseCoasting,
    preciseSpeed,
    preciseCoast,
    preciseNotLearned,
    placeLatitudeMissing,
    placeLongitudeMissing,
    placeLatitudeNotANumber,
    placeLongitudeNotANumber,
    placeLatitudeRange,
    placeLongitudeRange,
    placePairComma,
    placeBadLocator,
    placeUnknown,
    // Serial link
    // Network control
    // Station map
    count
};

} // namespace quelvo
