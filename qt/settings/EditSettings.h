#pragma once
// The main window's settings flow: fill the settings dialog from the profile, run it and,
// when it is accepted, store every value and put into force what the window holds itself
// (presenter/AcceptSettings.h).

#include "presenter/settings/AcceptSettings.h"
#include "presenter/settings/SettingsProfile.h"

#include <functional>

class QWidget;

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::control {
struct MainState;
} // namespace quelvo::control

namespace quelvo::presenter {
class SettingsMessages;
} // namespace quelvo::presenter

namespace quelvo::qt {
class SettingsDialog;

// Runs the dialog modally (exec); true when it was accepted.
bool ExecSettingsDialog(SettingsDialog& dialog);

// What the flow needs of the main window; every call must be set, runDialog has its default.
struct SettingsWindowHooks : presenter::SettingsWindowCalls {
    // Runs the dialog modally; true when it was accepted. Tests edit and accept it here.
    std::function<bool(SettingsDialog&)> runDialog = ExecSettingsDialog;
};

// The flow behind the button "設定". Returns true when the settings were accepted.
bool EditSettings(profile::Profile& profile, control::MainState& state,
                  presenter::SettingsMessages& messages, const SettingsWindowHooks& hooks,
                  QWidget* parent);

} // namespace quelvo::qt
