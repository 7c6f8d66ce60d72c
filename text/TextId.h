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
    profileNotWritten,
    // Settings dialog and calibration plot
    // Station, turn to place, network settings, precise go-to, About
    // Serial link
    // Network control
    // Station map
    count
};

} // namespace quelvo
