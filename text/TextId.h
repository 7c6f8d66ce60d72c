#pragma once
// The key of every text a window, a message box or a log shows to an operator. Texts are
// looked up with Text() (text/Texts.h); keys are grouped by the part that shows them.

namespace quelvo {

enum class TextId : int {
    // No text: a control without a caption.
    none,
    // Controller and poll schedule
    timerUnavailable,
    clickStatus,
    clickStatusSecondAd,
    goToTimedOut,
    // Main window
    networkServerFailed,
    generatedMapFailed,
    noStation,
    captionStop,
    captionLeft,
    captionRight,
    captionSettings,
    captionMap1,
    captionMap2,
    captionMap3,
    captionHelp,
    captionNudgeLeft,
    captionNudgeRight,
    nameDirection,
    nameRLine,
    nameVLine,
    nameStatus,
    describeStop,
    describeLeft,
    describeRight,
    describeSettings,
    describeMap1,
    describeMap2,
    describeMap3,
    describeDirection,
    describeRLine,
    describeVLine,
    describeHelp,
    describeStatus,
    describeNudgeLeft,
    describeNudgeRight,
    menuAbout,
    menuNetwork,
    menuCalibrationPlot,
    menuStation,
    menuTurnToPlace,
    menuPreciseGoTo,
    linkOpen,
    linkReconnecting,
    linkClosed,
    networkClients,
    helpFailed,
    aboutTitle,
    aboutVersion,
    aboutOk,
    aboutIcon,
    // Settings dialog and calibration plot
    // Station, turn to place, network settings, precise go-to, About
    // Serial link
    // Network control
    // Station map
    count
};

} // namespace quelvo
