#pragma once
// What the turn-to-a-place dialog decides: which place the entry names (a callsign by its
// entity, shown with its name), its short and long path from the station as the operator reads
// them, whether a path can be chosen, and the bearing of the one chosen. The caller turns by it
// through the one go-to entry.

#include "dialog/DialogView.h"
#include "geo/LatLon.h"
#include "geo/Paths.h"

#include <optional>

namespace quelvo::presenter {

class TurnToPlacePresenter {
public:
    TurnToPlacePresenter(dialog::DialogView& view, geo::LatLon station);

    // The control `id` has a new value.
    void changed(int id);
    // A path button: the bearing to turn by, nothing while the entry is not a place.
    std::optional<double> choose(int id) const;
    // The paths to the place entered, nothing while the entry is not a place.
    const std::optional<geo::GreatCirclePaths>& paths() const { return paths_; }

private:
    void showPaths();

    dialog::DialogView& view_;
    geo::LatLon station_;
    std::optional<geo::GreatCirclePaths> paths_;
};

} // namespace quelvo::presenter
