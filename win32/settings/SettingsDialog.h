#pragma once
// The settings dialog (dialog 129 "設定") on Win32: built from its template in dialog units,
// it forwards its events to the presenter, which decides everything it shows, as the Linux
// shell's dialog does.
//
// The caller's contract: construct with the values, run it, and read values() back only when
// it was accepted. The dialog itself writes only the map captions (on OK) and, through a fit,
// the live compensation equation and its EQU keys.

#include "presenter/settings/SettingsMessages.h"
#include "presenter/settings/SettingsPresenter.h"
#include "presenter/settings/SettingsValues.h"
#include "win32/dialog/Win32DialogView.h"

#include <optional>
#include <windows.h>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::control {
struct MainState;
} // namespace quelvo::control

namespace quelvo::win32 {

class CalibrationPlotWindow;

class SettingsDialog {
public:
    // plot, when given, opens from the graph button and shows each fit.
    SettingsDialog(const presenter::SettingsValues& values, profile::Profile& profile,
                   control::MainState& state, presenter::SettingsMessages& messages,
                   CalibrationPlotWindow* plot = nullptr);

    // Shows the dialog over owner until it ends; true when it was accepted.
    bool run(HWND owner);

    // Meaningful after OK; after a fit or a colour choice they hold the controls as they stood
    // then.
    const presenter::SettingsValues& values() const;

private:
    void onInit(HWND dialog);
    bool onCommand(HWND dialog, int id, int notification);
    std::optional<INT_PTR> onMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void bindUpDowns(HWND dialog);
    void addPlotButton(HWND dialog);
    void widenPortList(HWND dialog);
    void onNeedleColor(HWND dialog, int map);
    void onInterpolate();

    presenter::SettingsValues values_;
    profile::Profile& profile_;
    control::MainState& state_;
    presenter::SettingsMessages& messages_;
    CalibrationPlotWindow* plot_;
    // Made when the dialog's controls exist.
    std::optional<Win32DialogView> view_;
    std::optional<presenter::SettingsPresenter> presenter_;
};

} // namespace quelvo::win32
