#include "win32/station/StationDialog.h"

#include "dialog/StationTemplate.h"
#include "presenter/station/StationPresenter.h"
#include "win32/dialog/PresenterDialog.h"

namespace quelvo::win32 {

std::optional<station::StationSettings> ChooseStation(HWND owner,
                                                      const station::StationSettings& current) {
    return ChooseSettings<presenter::StationPresenter>(
        owner, dialog::stationTemplate,
        [](presenter::StationPresenter& presenter) { return presenter.accept(); }, current);
}

} // namespace quelvo::win32
