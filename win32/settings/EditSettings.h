#pragma once
// The main window's settings flow on Win32, as on Linux (qt/settings/EditSettings.h): fill
// the settings dialog from the profile, run it and, when it is accepted, store every value
// and put into force what the window holds itself (presenter/AcceptSettings.h).

#include "presenter/settings/AcceptSettings.h"

#include <windows.h>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::control {
struct MainState;
} // namespace quelvo::control

namespace quelvo::presenter {
class SettingsMessages;
} // namespace quelvo::presenter

namespace quelvo::win32 {

class CalibrationPlotWindow;

// The flow behind the button "設定". Returns true when the settings were accepted. plot, when
// given, is opened by the dialog's graph button and follows the dialog's fits while it is
// open; it shows the stored calibration again when the dialog has gone.
bool EditSettings(HWND owner, profile::Profile& profile, control::MainState& state,
                  presenter::SettingsMessages& messages,
                  const presenter::SettingsWindowCalls& calls,
                  CalibrationPlotWindow* plot = nullptr);

} // namespace quelvo::win32
