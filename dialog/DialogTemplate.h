#pragma once
// A window's template: its size and controls in dialog units, in tab order, with their texts
// as keys of the text table. Each shell builds its native controls from it; nothing here
// knows a toolkit.

#include "text/TextId.h"

#include <optional>
#include <span>

namespace quelvo::dialog {

// Dialog units: the dialog font's base units (1.5 pixels each at 96 dpi).
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    defaultButton, // pressed by Enter when no other push button has the focus
    button,
    edit,
    readOnlyEdit,
    firstRadio, // starts a group of radio buttons
    radio,      // the next value of the group above it
    groupBox,
    leftText,
    centredText,
    rightText,
    colorSwatch, // a black frame filled with a colour (DialogView::setColor)
    upDown,      // arrows for a buddy edit that comes before it
    comboBox,
    list, // rows of texts in columns
    area, // drawn by the window itself (a chart, a map)
};

struct Control {
    int id;
    ControlKind kind;
    std::optional<TextId> caption;
    Rect rect;
    // What a screen reader says when it is not the caption, and a short description.
    std::optional<TextId> accessibleName = {};
    std::optional<TextId> description = {};
};

struct Template {
    TextId title;
    Rect size;
    std::span<const Control> controls;
};

} // namespace quelvo::dialog
