#include "win/dialog/NetworkSettingsDialog.h"

#include "dialog/NetworkSettingsTemplate.h"
#include "presenter/NetworkSettingsPresenter.h"
#include "win/dialog/PresenterDialog.h"

namespace quelvo::win {

std::optional<net::NetworkSettings> ChooseNetworkSettings(HWND owner,
                                                          const net::NetworkSettings& current) {
    std::optional<presenter::NetworkSettingsPresenter> presenter;
    std::optional<net::NetworkSettings> chosen;
    RunPresenterDialog(owner, dialog::networkSettingsTemplate, [&](dialog::DialogView& view) {
        presenter.emplace(view, current);
        PresenterEvents events;
        events.changed = [&](int id) { presenter->changed(id); };
        // OK is offered only while the entries are acceptable; Enter is refused likewise.
        events.accept = [&] {
            if (!presenter->isAcceptable()) {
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
