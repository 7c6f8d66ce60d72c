#include "ui/settings/ApplySettings.h"

#include "presenter/SettingsLog.h"
#include "profile/Profile.h"
#include "ui/settings/SettingsDialog.h"

namespace quelvo {

bool ExecSettingsDialog(SettingsDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
}

bool EditSettings(Profile& profile, MainState& state, presenter::SettingsMessages& messages,
                  const SettingsWindowHooks& hooks, QWidget* parent) {
    const presenter::SettingsValues filled = presenter::ReadSettingsValues(profile);
    hooks.showMapSelection();
    SettingsDialog dialog(filled, profile, state, messages, parent);
    if (!hooks.runDialog(dialog)) {
        log::Debug(presenter::settingsLog) << "settings cancelled";
        return false;
    }
    presenter::AcceptSettings(profile, state, filled, dialog.values(), hooks);
    return true;
}

} // namespace quelvo
