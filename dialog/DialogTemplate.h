#pragma once
// A window's controls as a template in dialog units, the same for every shell: each shell
// builds its native controls from it, in the table's order, which is also the tab order.

#include "text/TextId.h"

#include <optional>
#include <span>

namespace quelvo::dialog {

// Left, top, width and height in dialog units.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    label,      // static text; an empty caption leaves it for the presenter to fill
    errorLabel, // static text that says why an entry was refused
    groupBox,   // a frame with a caption around the controls inside it
    edit,       // a one-line edit; its caption is the hint shown while it is empty
    spinEdit,   // a number edit with up and down arrows
    checkBox,
    pushButton,
    defaultPushButton, // the button Enter presses
};

struct Control {
    int id;
    ControlKind kind;
    std::optional<TextId> caption;
    Rect rect;
    // What a screen reader says for the control, and a short description of it.
    std::optional<TextId> accessibleName;
    std::optional<TextId> description;
};

struct Template {
    TextId title;
    Rect size;
    std::span<const Control> controls;
};

// Button ids every dialog shares: its OK and its Cancel, as the platforms number them.
inline constexpr int okId = 1;
inline constexpr int cancelId = 2;

} // namespace quelvo::dialog
