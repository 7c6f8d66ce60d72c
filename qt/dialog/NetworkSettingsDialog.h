#pragma once
// The small dialog for the rotctld server's settings, opened from the window's context menu
// and built from its template. It hands back the values; the caller stores them and restarts
// the server.

#include "net/NetworkSettings.h"
#include "presenter/settings/NetworkSettingsPresenter.h"
#include "qt/dialog/TemplateControls.h"

#include <QDialog>

namespace quelvo::qt {

class NetworkSettingsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit NetworkSettingsDialog(const net::NetworkSettings& values, QWidget* parent = nullptr);

    net::NetworkSettings settings() const { return presenter_.settings(); }
    // OK is offered only while the address and every allowed client are IPv4 addresses.
    bool isAcceptable() const { return presenter_.isAcceptable(); }

private:
    TemplateControls controls_;
    presenter::NetworkSettingsPresenter presenter_;
};

} // namespace quelvo::qt
