#include "win32/dialog/PresenterDialog.h"

#include "win32/dialog/CommandEvents.h"
#include "win32/dialog/FindControl.h"
#include "win32/dialog/TemplateDialog.h"
#include "win32/dialog/Win32DialogView.h"

#include <optional>
#include <string>

namespace quelvo::win32 {

namespace {

// An editable combo box tells of a choice from its list before its edit shows it: the edit is
// given the item now, so that the presenter reads what was chosen.
void ShowChosenItem(HWND combo) {
    const auto index = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    if (index < 0) {
        return;
    }
    const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    std::wstring item(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(item.data()));
    SetWindowTextW(combo, item.c_str());
}

} // namespace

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
            if (const dialog::Control* control = FindControl(form, id);
                control->kind == dialog::ControlKind::editableComboBox &&
                notification == CBN_SELCHANGE) {
                ShowChosenItem(GetDlgItem(dialog, id));
            }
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
