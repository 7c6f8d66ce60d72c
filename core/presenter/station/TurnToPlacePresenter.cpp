#include "presenter/station/TurnToPlacePresenter.h"

#include "base/Trim.h"
#include "dialog/TurnToPlaceTemplate.h"
#include "geo/PlaceText.h"
#include "station/PathText.h"
#include "text/TextFormat.h"

namespace quelvo::presenter {

namespace id = dialog::turnToPlaceId;

TurnToPlacePresenter::TurnToPlacePresenter(dialog::DialogView& view, geo::LatLon station)
    : view_(view), station_(station) {
    showPaths();
}

void TurnToPlacePresenter::changed(int control) {
    if (control == id::place) {
        showPaths();
    }
}

void TurnToPlacePresenter::showPaths() {
    const std::string entered = view_.text(id::place);
    const std::string_view text = base::Trim(entered, base::typedBlanks);
    paths_.reset();
    if (text.empty()) {
        view_.setText(id::paths, "");
    } else if (const geo::ParsedPlace parsed = geo::ParsePlace(text); !parsed.place) {
        view_.setText(id::paths, parsed.error);
    } else {
        paths_ = geo::PathsTo(station_, *parsed.place);
        const std::string paths = text::FormatText(
            text::TextId::turnPathsText, station::BearingText(paths_->shortBearing).c_str(),
            station::DistanceText(paths_->shortKm).c_str(),
            station::BearingText(paths_->longBearing).c_str(),
            station::DistanceText(paths_->longKm).c_str());
        // A callsign's entity on the line above, so that the operator sees which one it is.
        view_.setText(id::paths, parsed.entity.empty()
                                     ? paths
                                     : text::FormatText(text::TextId::turnEntity, parsed.entity) +
                                           "\n" + paths);
    }
    view_.enable(id::shortPath, paths_.has_value());
    view_.enable(id::longPath, paths_.has_value());
}

std::optional<double> TurnToPlacePresenter::choose(int control) const {
    if (!paths_ || (control != id::shortPath && control != id::longPath)) {
        return std::nullopt;
    }
    return control == id::longPath ? paths_->longBearing : paths_->shortBearing;
}

} // namespace quelvo::presenter
