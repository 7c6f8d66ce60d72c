#pragma once
// The main window's settings flow: fill the settings dialog from the profile, run it and,
// when it is accepted, store every value and put into force what the window holds itself
// (the port, the poll period, the map captions). A cancelled run stores nothing; what a
// fit did inside the dialog stays done either way.

#include "profile/Settings.h"
#include "ui/settings/SettingsValues.h"

#include <functional>

class QWidget;

namespace quelvo {

class Profile;
class SettingsDialog;
class SettingsMessages;
struct MainState;

// The dialog's values from the profile, with the defaults of the dialog's filling
// (Read/period 2).
SettingsValues ReadSettingsValues(const SettingsReader& settings);

// Stores the values; the calibration and range texts as at most their first 16 bytes.
void WriteSettingsValues(SettingsWriter& settings, const SettingsValues& values);

// Runs the dialog modally (exec); true when it was accepted.
bool ExecSettingsDialog(SettingsDialog& dialog);

// What the flow needs of the main window; every hook but runDialog must be set.
struct SettingsWindowHooks {
    // Runs the dialog modally; true when it was accepted. Tests edit and accept it here.
    std::function<bool(SettingsDialog&)> runDialog = ExecSettingsDialog;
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

// The flow behind the button "設定". Returns true when the settings were accepted.
bool EditSettings(Profile& profile, MainState& state, SettingsMessages& messages,
                  const SettingsWindowHooks& hooks, QWidget* parent);

} // namespace quelvo
