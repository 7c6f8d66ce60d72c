#include "win/settings/EditSettings.h"

#include "presenter/SettingsLog.h"
#include "presenter/SettingsProfile.h"
#include "profile/Profile.h"
#include "win/settings/SettingsDialog.h"

namespace quelvo::win {

bool EditSettings(HWND owner, Profile& profile, MainState& state,
                  presenter::SettingsMessages& messages,
                  const presenter::SettingsWindowCalls& calls, CalibrationPlotWindow* plot) {
    const presenter::SettingsValues filled = presenter::ReadSettingsValues(profile);
    calls.showMapSelection();
    SettingsDialog dialog(filled, profile, state, messages, plot);
    if (!dialog.run(owner)) {
        log::Debug(presenter::settingsLog) << "settings cancelled";
        return false;
    }
    presenter::AcceptSettings(profile, state, filled, dialog.values(), calls);
    return true;
}

} // namespace quelvo::win
