#pragma once
// The presets and the park bearing, opened from the window's context menu, built from its
// template. It hands back the values; the caller stores them.

#include "presenter/station/PresetsPresenter.h"
#include "qt/dialog/TemplateControls.h"

#include <QDialog>

namespace quelvo::qt {

class PresetsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit PresetsDialog(const presenter::PresetsValues& values, QWidget* parent = nullptr);

    // The values as entered; meaningful once the dialog has been accepted.
    presenter::PresetsValues values() const { return presenter_.values(); }

    // Accepts and closes when every entry can be turned to, else shows why in the dialog and
    // stays open.
    void accept() override;

private:
    TemplateControls controls_;
    presenter::PresetsPresenter presenter_;
};

} // namespace quelvo::qt
