#include "win32/settings/RotatorSettingsDialog.h"

#include "dialog/RotatorSettingsTemplate.h"
#include "win32/dialog/PresenterDialog.h"

#include <functional>

namespace quelvo::win32 {

std::optional<rotator::RotatorSettings>
ChooseRotatorSettings(HWND owner, const rotator::RotatorSettings& current,
                      presenter::RotatorSettingsPresenter::Choices choices,
                      presenter::RotatorTester& tester) {
    return ChooseSettings<presenter::RotatorSettingsPresenter>(
        owner, dialog::rotatorSettingsTemplate,
        [](presenter::RotatorSettingsPresenter& presenter) { return presenter.accept(); }, current,
        choices, std::ref(tester));
}

} // namespace quelvo::win32
