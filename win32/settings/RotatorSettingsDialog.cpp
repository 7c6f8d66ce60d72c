#include "win32/settings/RotatorSettingsDialog.h"

#include "dialog/RotatorSettingsTemplate.h"
#include "win32/dialog/PresenterDialog.h"

namespace quelvo::win32 {

std::optional<rotator::RotatorSettings>
ChooseRotatorSettings(HWND owner, const rotator::RotatorSettings& current,
                      presenter::RotatorSettingsPresenter::Choices choices,
                      presenter::RotatorTester& tester) {
    std::optional<presenter::RotatorSettingsPresenter> presenter;
    std::optional<rotator::RotatorSettings> chosen;
    RunPresenterDialog(owner, dialog::rotatorSettingsTemplate, [&](dialog::DialogView& view) {
        presenter.emplace(view, current, std::move(choices), tester);
        PresenterEvents events;
        events.changed = [&](int id) { presenter->changed(id); };
        events.clicked = [&](int id) {
            presenter->clicked(id);
            return false;
        };
        events.accept = [&] {
            if (!presenter->accept()) {
                return false;
            }
            chosen = presenter->settings();
            return true;
        };
        return events;
    });
    return chosen;
}

} // namespace quelvo::win32
