#pragma once
// "ローテーターの設定": the driver, Hamlib's model, port, speed and offset, and a test of them,
// opened from the window's context menu and built from its template. It hands back the
// values; the caller stores them and puts the driver into force.

#include "presenter/settings/RotatorSettingsPresenter.h"
#include "qt/dialog/TemplateControls.h"
#include "rotator/RotatorSettings.h"

#include <QDialog>

namespace quelvo::qt {

class RotatorSettingsDialog final : public QDialog {
    Q_OBJECT

public:
    // The tester runs the Test button's tests and must outlive the dialog.
    RotatorSettingsDialog(const rotator::RotatorSettings& values,
                          presenter::RotatorSettingsPresenter::Choices choices,
                          presenter::RotatorTester& tester, QWidget* parent = nullptr);

    // The values as entered; meaningful once the dialog has been accepted.
    rotator::RotatorSettings settings() const { return presenter_.settings(); }

    // Accepts and closes when the entries are sound, else shows why in the dialog, naming
    // the field, and stays open.
    void accept() override;

private:
    TemplateControls controls_;
    presenter::RotatorSettingsPresenter presenter_;
};

} // namespace quelvo::qt
