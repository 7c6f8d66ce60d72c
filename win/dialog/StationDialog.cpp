#include "win/dialog/StationDialog.h"

#include "dialog/StationTemplate.h"
#include "presenter/StationPresenter.h"
#include "win/dialog/PresenterDialog.h"

namespace quelvo::win {

std::optional<station::StationSettings> ChooseStation(HWND owner,
                                                      const station::StationSettings& current) {
    std::optional<presenter::StationPresenter> presenter;
    std::optional<station::StationSettings> chosen;
    RunPresenterDialog(owner, dialog::stationTemplate, [&](dialog::DialogView& view) {
        presenter.emplace(view, current);
        PresenterEvents events;
        events.changed = [&](int id) { presenter->changed(id); };
        events.accept = [&] {
            if (!presenter->accept()) {
                return false;
            }
            chosen = presenter->settings();
            return true;
        };
        return events;
    });
    return chosen;
}

} // namespace quelvo::win
