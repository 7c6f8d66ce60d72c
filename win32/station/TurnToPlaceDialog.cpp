#include "win32/station/TurnToPlaceDialog.h"

#include "dialog/TurnToPlaceTemplate.h"
#include "presenter/station/TurnToPlacePresenter.h"
#include "win32/dialog/PresenterDialog.h"

namespace quelvo::win32 {

std::optional<double> ChooseBearingToPlace(HWND owner, geo::LatLon station) {
    std::optional<presenter::TurnToPlacePresenter> presenter;
    std::optional<double> chosen;
    RunPresenterDialog(owner, dialog::turnToPlaceTemplate, [&](dialog::DialogView& view) {
        presenter.emplace(view, station);
        PresenterEvents events;
        events.changed = [&](int id) { presenter->changed(id); };
        // A path button turns by its path once the entry is a place.
        events.clicked = [&](int id) {
            chosen = presenter->choose(id);
            return chosen.has_value();
        };
        return events;
    });
    return chosen;
}

} // namespace quelvo::win32
