#include "win32/station/PresetsDialog.h"

#include "dialog/PresetsTemplate.h"
#include "presenter/station/PresetsPresenter.h"
#include "win32/dialog/PresenterDialog.h"

namespace quelvo::win32 {

std::optional<presenter::PresetsValues> ChoosePresets(HWND owner,
                                                      const presenter::PresetsValues& current) {
    std::optional<presenter::PresetsPresenter> presenter;
    std::optional<presenter::PresetsValues> chosen;
    RunPresenterDialog(owner, dialog::presetsTemplate, [&](dialog::DialogView& view) {
        presenter.emplace(view, current);
        PresenterEvents events;
        // OK stays open on an entry that cannot be turned to; the presenter says why.
        events.accept = [&] {
            if (!presenter->accept()) {
                return false;
            }
            chosen = presenter->values();
            return true;
        };
        return events;
    });
    return chosen;
}

} // namespace quelvo::win32
