#pragma once
// What the station dialog decides: the entries' first values, the places computed while the
// operator types, the three maps offered to a new station, the checks on OK with the field
// they name, the Sun and the Moon seen from the place entered, and the values OK hands back.
// The caller stores them.

#include "dialog/DialogView.h"
#include "geo/LatLon.h"
#include "presenter/station/SkyText.h"
#include "station/StationSettings.h"

#include <optional>
#include <string>

namespace quelvo::presenter {

class StationPresenter {
public:
    // Fills the view with the stored values.
    StationPresenter(dialog::DialogView& view, const station::StationSettings& values,
                     SkyClock clock = MachineSkyClock());

    // The control `id` has a new value.
    void changed(int id);
    // OK: true when the entries are sound; else says why in the dialog, naming the field, puts
    // the focus on that field and returns false.
    bool accept();
    // The values as entered.
    station::StationSettings settings() const;

private:
    std::string entry(int id) const;
    bool hasStation() const;
    void showComputedPlaces();
    // Computed again only when the place entered changes: a rise and set search is some
    // milliseconds.
    void showSky();
    void offerNewStationMaps();
    void setMapRows(const std::array<station::GeneratedMapSettings, 3>& maps);

    dialog::DialogView& view_;
    // A station entered where there was none gets the three maps of a new station, once.
    bool newStation_ = false;
    SkyClock clock_;
    // The place the sky lines show; nothing while none is entered.
    std::optional<geo::LatLon> skyPlace_;
    bool skyShown_ = false;
};

} // namespace quelvo::presenter
