#include "presenter/settings/AcceptSettings.h"

#include "control/MainState.h"
#include "presenter/settings/SettingsLog.h"
#include "presenter/settings/SettingsProfile.h"

namespace quelvo::presenter {

void AcceptSettings(SettingsWriter& settings, MainState& state, const SettingsValues& filled,
                    const SettingsValues& accepted, const SettingsWindowCalls& window) {
    window.takeMapSelection();
    WriteSettingsValues(settings, accepted);
    state.comPortNumber = accepted.comPortIndex;
    if (accepted.comPortIndex != filled.comPortIndex) {
        log::Debug(settingsLog) << "port index " << filled.comPortIndex << " -> "
                                << accepted.comPortIndex;
        window.reopenPort();
    }
    window.restartPoll();
    window.renewCaptions();
    window.repaint();
}

bool RunSettingsFlow(SettingsStore& settings, MainState& state, const SettingsWindowCalls& window,
                     const RunSettingsDialog& runDialog) {
    const SettingsValues filled = ReadSettingsValues(settings);
    window.showMapSelection();
    const std::optional<SettingsValues> accepted = runDialog(filled);
    if (!accepted) {
        log::Debug(settingsLog) << "settings cancelled";
        return false;
    }
    AcceptSettings(settings, state, filled, *accepted, window);
    return true;
}

} // namespace quelvo::presenter
