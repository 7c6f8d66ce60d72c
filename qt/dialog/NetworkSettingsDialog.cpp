#include "qt/dialog/NetworkSettingsDialog.h"

#include "dialog/NetworkSettingsTemplate.h"

namespace quelvo::qt {

NetworkSettingsDialog::NetworkSettingsDialog(const net::NetworkSettings& values, QWidget* parent)
    : QDialog(parent), controls_(*this, dialog::networkSettingsTemplate),
      presenter_(controls_, values) {
    controls_.connectEvents([this](int id) { presenter_.changed(id); }, [](int) {});
}

} // namespace quelvo::qt
