#include "qt/station/PresetsDialog.h"

#include "dialog/PresetsTemplate.h"

namespace quelvo::qt {

PresetsDialog::PresetsDialog(const presenter::PresetsValues& values, QWidget* parent)
    : QDialog(parent), controls_(*this, dialog::presetsTemplate), presenter_(controls_, values) {}

void PresetsDialog::accept() {
    if (presenter_.accept()) {
        QDialog::accept();
    }
}

} // namespace quelvo::qt
