#include "win32/settings/EditSettings.h"

#include "profile/Profile.h"
#include "win32/settings/SettingsDialog.h"

namespace quelvo::win32 {

bool EditSettings(HWND owner, profile::Profile& profile, control::MainState& state,
                  presenter::SettingsMessages& messages,
                  const presenter::SettingsWindowCalls& calls, CalibrationPlotWindow* plot) {
    return presenter::RunSettingsFlow(
        profile, state, calls,
        [&](const presenter::SettingsValues& filled) -> std::optional<presenter::SettingsValues> {
            SettingsDialog dialog(filled, profile, state, messages, plot);
            if (!dialog.run(owner)) {
                return std::nullopt;
            }
            return dialog.values();
        });
}

} // namespace quelvo::win32
