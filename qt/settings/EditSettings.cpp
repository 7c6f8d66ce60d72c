#include "qt/settings/EditSettings.h"

#include "profile/Profile.h"
#include "qt/settings/SettingsDialog.h"

namespace quelvo::qt {

bool ExecSettingsDialog(SettingsDialog& dialog) {
    return dialog.exec() == QDialog::Accepted;
}

bool EditSettings(profile::Profile& profile, control::MainState& state,
                  presenter::SettingsMessages& messages, const SettingsWindowHooks& hooks,
                  QWidget* parent) {
    return presenter::RunSettingsFlow(
        profile, state, hooks,
        [&](const presenter::SettingsValues& filled) -> std::optional<presenter::SettingsValues> {
            SettingsDialog dialog(filled, profile, state, messages, parent);
            if (!hooks.runDialog(dialog)) {
                return std::nullopt;
            }
            return dialog.values();
        });
}

} // namespace quelvo::qt
