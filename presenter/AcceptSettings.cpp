#include "presenter/AcceptSettings.h"

#include "control/MainState.h"
#include "presenter/SettingsLog.h"
#include "presenter/SettingsProfile.h"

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

} // namespace quelvo::presenter
