#pragma once
// What a WM_COMMAND from a template's control means to its presenter, by the control's kind:
// a new value (an edit's text, a number, a check box, a radio button, a list's choice) or a
// press of a button other than OK and Cancel, which end the dialog.

#include "dialog/DialogTemplate.h"

namespace quelvo::win32 {

enum class ControlEvent { none, changed, clicked };

ControlEvent EventOf(const dialog::Template& form, int id, int notification);

} // namespace quelvo::win32
