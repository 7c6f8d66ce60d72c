#include "presenter/settings/AcceptSettings.h"

#include "control/MainState.h"
#include "presenter/settings/SettingsLog.h"
#include "presenter/settings/SettingsProfile.h"

namespace quelvo::presenter {

void AcceptSettings(profile::SettingsWriter& settings, control::MainState& state,
                    const SettingsValues& filled, const SettingsValues& accepted,
                    const SettingsWindowCalls& window) {
    window.takeMapSelection();
    WriteSettingsValues(settings, accepted);
    state.comPortNumber = accepted.comPortIndex;
    if (accepted.comPortIndex != filled.comPortIndex) {
        base::log::Debug(settingsLog)
            << "port index " << filled.comPortIndex << " -> " << accepted.comPortIndex;
        window.reopenPort();
    }
    window.restartPoll();
    window.renewCaptions();
    window.repaint();
}

bool RunSettingsFlow(profile::SettingsStore& settings, control::MainState& state,
                     const SettingsWindowCalls& window, const RunSettingsDialog& runDialog) {
    const SettingsValues filled = ReadSettingsValues(settings);
    window.showMapSelection();
    const std::optional<SettingsValues> accepted = runDialog(filled);
    if (!accepted) {
        base::log::Debug(settingsLog) << "settings cancelled";
        return false;
    }
    AcceptSettings(settings, state, filled, *accepted, window);
    return true;
}

} // namespace quelvo::presenter
