#include "win32/dialog/CommandEvents.h"

#include "win32/dialog/FindControl.h"

#include <windows.h>

namespace quelvo::win32 {

ControlEvent EventOf(const dialog::Template& form, int id, int notification) {
    const dialog::Control* control = FindControl(form, id);
    if (control == nullptr) {
        return ControlEvent::none;
    }
    using dialog::ControlKind;
    switch (control->kind) {
    case ControlKind::edit:
    case ControlKind::passwordEdit:
    case ControlKind::readOnlyEdit:
    case ControlKind::numberEdit:
        return notification == EN_CHANGE ? ControlEvent::changed : ControlEvent::none;
    case ControlKind::checkBox:
    case ControlKind::firstRadio:
    case ControlKind::radio:
        return notification == BN_CLICKED ? ControlEvent::changed : ControlEvent::none;
    case ControlKind::comboBox:
        return notification == CBN_SELCHANGE ? ControlEvent::changed : ControlEvent::none;
    case ControlKind::editableComboBox:
        return notification == CBN_SELCHANGE || notification == CBN_EDITCHANGE
                   ? ControlEvent::changed
                   : ControlEvent::none;
    case ControlKind::listBox:
        return notification == LBN_SELCHANGE ? ControlEvent::changed : ControlEvent::none;
    case ControlKind::defaultButton:
    case ControlKind::pushButton:
        return notification == BN_CLICKED && id != dialog::okId && id != dialog::cancelId
                   ? ControlEvent::clicked
                   : ControlEvent::none;
    default:
        return ControlEvent::none;
    }
}

} // namespace quelvo::win32
