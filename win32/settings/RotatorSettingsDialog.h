#pragma once
// "ローテーターの設定": the driver, Hamlib's model, port, speed and offset, and a test of them,
// opened from the window's context menu. OK closes only when the entries are sound, else the
// dialog says why, naming the field. The values entered, nothing when cancelled; the caller
// stores them and puts the driver into force.

#include "presenter/settings/RotatorSettingsPresenter.h"
#include "rotator/RotatorSettings.h"

#include <optional>
#include <windows.h>

namespace quelvo::win32 {

// The tester runs the Test button's tests; its answers come through the thread's messages,
// which the dialog's modal loop runs.
std::optional<rotator::RotatorSettings>
ChooseRotatorSettings(HWND owner, const rotator::RotatorSettings& current,
                      presenter::RotatorSettingsPresenter::Choices choices,
                      presenter::RotatorTester& tester);

} // namespace quelvo::win32
