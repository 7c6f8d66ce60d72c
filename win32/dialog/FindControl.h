#pragma once
// A control of a template by its id; nullptr when the template has none with that id.

#include "dialog/DialogTemplate.h"

#include <algorithm>

namespace quelvo::win32 {

inline const dialog::Control* FindControl(const dialog::Template& form, int id) {
    const auto found = std::ranges::find(form.controls, id, &dialog::Control::id);
    return found == form.controls.end() ? nullptr : &*found;
}

} // namespace quelvo::win32
