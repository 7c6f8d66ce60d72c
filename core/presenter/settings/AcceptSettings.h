#pragma once
// The main window's settings flow after the dialog: when it was accepted, every value is
// stored and what the window holds itself (the port, the poll period, the map captions) is
// put into force. A cancelled run stores nothing; what a fit did inside the dialog stays
// done either way.

#include "presenter/settings/SettingsValues.h"

#include <functional>
#include <optional>

namespace quelvo::profile {
class SettingsStore;
class SettingsWriter;
} // namespace quelvo::profile

namespace quelvo::control {
struct MainState;
} // namespace quelvo::control

namespace quelvo::presenter {

// What the flow needs of the main window; every call must be set.
struct SettingsWindowCalls {
    // The map selector from mapIndex before the run, and mapIndex from it after OK.
    std::function<void()> showMapSelection;
    std::function<void()> takeMapSelection;
    // Opens the port of state.comPortNumber (called only when the index changed).
    std::function<void()> reopenPort;
    // Sets the poll timer again to Read/period as now stored.
    std::function<void()> restartPoll;
    // Sets the map selector's captions from STR/MAP1..MAP3.
    std::function<void()> renewCaptions;
    // Repaints the whole window, erasing.
    std::function<void()> repaint;
};

// After OK: filled are the values the dialog opened with, accepted those it gave back.
void AcceptSettings(profile::SettingsWriter& settings, control::MainState& state,
                    const SettingsValues& filled, const SettingsValues& accepted,
                    const SettingsWindowCalls& window);

// Runs a shell's settings dialog, opened with the filled values: the values accepted, nothing
// when the dialog was cancelled.
using RunSettingsDialog =
    std::function<std::optional<SettingsValues>(const SettingsValues& filled)>;

// The flow behind the button "設定": the dialog's values read from the settings, the map
// selector shown, the dialog run, and after OK everything stored and put into force as
// AcceptSettings does. Returns true when the settings were accepted.
bool RunSettingsFlow(profile::SettingsStore& settings, control::MainState& state,
                     const SettingsWindowCalls& window, const RunSettingsDialog& runDialog);

} // namespace quelvo::presenter
