#pragma once
// "局の位置と地図": the station's place and name and the three generated maps, opened from the
// window's context menu, built from its template. It hands back the values; the caller
// stores them.

#include "presenter/station/StationPresenter.h"
#include "qt/dialog/TemplateControls.h"
#include "station/StationSettings.h"

#include <QDialog>

namespace quelvo::qt {

class StationDialog final : public QDialog {
    Q_OBJECT

public:
    explicit StationDialog(const station::StationSettings& values, QWidget* parent = nullptr);

    // The values as entered; meaningful once the dialog has been accepted.
    station::StationSettings settings() const { return presenter_.settings(); }

    // Accepts and closes when the entries are sound, else shows why in the dialog, naming
    // the field, and stays open.
    void accept() override;

    // Why the last accept() was refused; empty when nothing was refused.
    QString errorText() const;

private:
    TemplateControls controls_;
    presenter::StationPresenter presenter_;
};

} // namespace quelvo::qt
