#pragma once
// The small dialog for the rotctld server's settings, opened from the window's context menu.
// It hands back the values; the caller stores them and restarts the server.

#include "net/NetworkSettings.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QSpinBox;

namespace quelvo::ui {

inline constexpr const char* networkMenuText = "ネットワーク制御 (rotctld)(&N)...";

class NetworkSettingsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit NetworkSettingsDialog(const net::NetworkSettings& values, QWidget* parent = nullptr);

    net::NetworkSettings settings() const;
    // OK is offered only while the address and every allowed client are IPv4 addresses.
    bool isAcceptable() const;

private:
    void updateAcceptable();

    QCheckBox* enabled_ = nullptr;
    QLineEdit* address_ = nullptr;
    QSpinBox* port_ = nullptr;
    QSpinBox* park_ = nullptr;
    QLineEdit* allow_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

} // namespace quelvo::ui
