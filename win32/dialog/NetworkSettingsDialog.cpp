#include "win32/dialog/NetworkSettingsDialog.h"

#include "dialog/NetworkSettingsTemplate.h"
#include "presenter/settings/NetworkSettingsPresenter.h"
#include "win32/dialog/PresenterDialog.h"

namespace quelvo::win32 {

std::optional<net::NetworkSettings> ChooseNetworkSettings(HWND owner,
                                                          const net::NetworkSettings& current) {
    // OK is offered only while the entries are acceptable; Enter is refused likewise.
    return ChooseSettings<presenter::NetworkSettingsPresenter>(
        owner, dialog::networkSettingsTemplate,
        [](const presenter::NetworkSettingsPresenter& presenter) {
            return presenter.isAcceptable();
        },
        current);
}

} // namespace quelvo::win32
