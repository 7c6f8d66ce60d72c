#pragma once
// The calibration plot beside the settings dialog: the dialog gets a button that opens the
// plot, and the plot follows the dialog while it is open.

#include <functional>

namespace quelvo::qt {

class SettingsDialog;

class CalibrationPlotWindow;

// The plot shows each fit that 補間計算 makes in the dialog and returns to the stored
// calibration when the dialog is gone (after OK the values are stored by then). The added
// button sits below 補間計算, where it moves no control of the dialog's template.
void FollowSettingsDialog(SettingsDialog& dialog, CalibrationPlotWindow& plot,
                          const std::function<void()>& openPlot);

} // namespace quelvo::qt
