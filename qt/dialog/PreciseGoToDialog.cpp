#include "qt/dialog/PreciseGoToDialog.h"

#include "dialog/PreciseGoToTemplate.h"

namespace quelvo::qt {

PreciseGoToDialog::PreciseGoToDialog(const PreciseGoToValues& values,
                                     const control::LearnedMotion& learned, QWidget* parent)
    : QDialog(parent), controls_(*this, dialog::preciseGoToTemplate),
      presenter_(controls_, values.precise, learned) {}

} // namespace quelvo::qt
