#pragma once
// "指定地点へ回す": the operator names a place (a locator, "lat,lon", a reference place or a
// callsign), sees the short and the long path from the station, and picks the one to turn by.
// The dialog hands back the bearing; the caller turns through the one go-to entry.

#include "geo/LatLon.h"
#include "geo/Paths.h"
#include "presenter/station/TurnToPlacePresenter.h"
#include "qt/dialog/TemplateControls.h"

#include <QDialog>
#include <optional>

namespace quelvo::qt {

class TurnToPlaceDialog final : public QDialog {
    Q_OBJECT

public:
    explicit TurnToPlaceDialog(geo::LatLon station, QWidget* parent = nullptr);

    // The bearing of the path chosen; set once the dialog has been accepted.
    std::optional<double> chosenBearing() const { return chosen_; }
    // The paths to the place entered, nothing while the entry is not a place.
    std::optional<geo::GreatCirclePaths> paths() const { return presenter_.paths(); }

private:
    void choose(int id);

    TemplateControls controls_;
    presenter::TurnToPlacePresenter presenter_;
    std::optional<double> chosen_;
};

} // namespace quelvo::qt
