#include "win32/dialog/PresenterDialog.h"

#include "win32/dialog/CommandEvents.h"
#include "win32/dialog/TemplateDialog.h"
#include "win32/dialog/Win32DialogView.h"

#include <optional>

namespace quelvo::win32 {

bool RunPresenterDialog(HWND owner, const dialog::Template& form,
                        const std::function<PresenterEvents(dialog::DialogView& view)>& open) {
    std::optional<Win32DialogView> view;
    // Empty until the presenter is made: what it sets while it is being made is no event.
    PresenterEvents events;
    const auto onInit = [&](HWND dialog) {
        view.emplace(dialog, form);
        events = open(*view);
    };
    const auto onCommand = [&](HWND dialog, int id, int notification) {
        if (id == dialog::okId && notification == BN_CLICKED) {
            if (!events.accept || events.accept()) {
                EndDialog(dialog, IDOK);
            }
            return true;
        }
        switch (EventOf(form, id, notification)) {
        case ControlEvent::changed:
            if (events.changed) {
                events.changed(id);
            }
            return true;
        case ControlEvent::clicked:
            if (events.clicked && events.clicked(id)) {
                EndDialog(dialog, IDOK);
            }
            return true;
        case ControlEvent::none:
            break;
        }
        return false;
    };
    return RunModal(owner, form, onCommand, onInit) == IDOK;
}

} // namespace quelvo::win32
