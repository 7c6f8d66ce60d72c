#include "qt/settings/RotatorSettingsDialog.h"

#include "dialog/RotatorSettingsTemplate.h"

#include <utility>

namespace quelvo::qt {

RotatorSettingsDialog::RotatorSettingsDialog(const rotator::RotatorSettings& values,
                                             presenter::RotatorSettingsPresenter::Choices choices,
                                             presenter::RotatorTester& tester, QWidget* parent)
    : QDialog(parent), controls_(*this, dialog::rotatorSettingsTemplate),
      presenter_(controls_, values, std::move(choices), tester) {
    controls_.connectEvents([this](int id) { presenter_.changed(id); },
                            [this](int id) { presenter_.clicked(id); });
}

void RotatorSettingsDialog::accept() {
    if (presenter_.accept()) {
        QDialog::accept();
    }
}

} // namespace quelvo::qt
