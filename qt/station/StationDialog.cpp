#include "qt/station/StationDialog.h"

#include "dialog/StationTemplate.h"
#include "qt/common/ToQString.h"

namespace quelvo::qt {

StationDialog::StationDialog(const station::StationSettings& values, QWidget* parent)
    : QDialog(parent), controls_(*this, dialog::stationTemplate), presenter_(controls_, values) {
    controls_.connectEvents([this](int id) { presenter_.changed(id); }, [](int) {});
}

void StationDialog::accept() {
    if (presenter_.accept()) {
        QDialog::accept();
    }
}

QString StationDialog::errorText() const {
    return ToQString(controls_.text(dialog::stationId::error));
}

} // namespace quelvo::qt
