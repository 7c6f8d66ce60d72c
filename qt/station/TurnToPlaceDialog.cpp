#include "qt/station/TurnToPlaceDialog.h"

#include "dialog/TurnToPlaceTemplate.h"

namespace quelvo::qt {

TurnToPlaceDialog::TurnToPlaceDialog(geo::LatLon station, QWidget* parent)
    : QDialog(parent), controls_(*this, dialog::turnToPlaceTemplate),
      presenter_(controls_, station) {
    controls_.connectEvents([this](int id) { presenter_.changed(id); },
                            [this](int id) { choose(id); });
}

void TurnToPlaceDialog::choose(int id) {
    chosen_ = presenter_.choose(id);
    if (chosen_) {
        accept();
    }
}

} // namespace quelvo::qt
