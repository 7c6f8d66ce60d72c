#pragma once
// A window as its template gives it: the size and every control in tab order, with its id,
// kind, caption and place in dialog units. Both shells build their windows from these tables;
// the texts are keys of the text table.

#include "text/TextId.h"

#include <span>

namespace quelvo::dialog {

// Dialog units: left, top, width, height.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

enum class ControlKind {
    defaultButton, // pressed by Enter
    pushButton,
    firstRadio, // starts a group of radio buttons
    radio,      // the next button of the group above it
    checkBox,
    edit,         // its caption, when it has one, is the hint shown while it is empty
    passwordEdit, // an edit that shows dots for what is typed
    readOnlyEdit,
    multilineReadOnlyEdit,
    leftText,
    centredText,
    rightText,
    errorText, // left-aligned text that says why an entry was refused
    groupBox,
    comboBox,
    editableComboBox, // a list to choose from or a text typed; its caption is the typing hint
    listBox,
    upDown,      // arrows for its buddy edit
    numberEdit,  // an edit of a whole number with its arrows, as one control
    colorSwatch, // a black frame filled with a colour
    icon,
    area, // drawn by the window itself: a map, a chart
};

struct Control {
    int id;
    ControlKind kind;
    text::TextId caption = text::TextId::none;
    Rect rect;
    // What a screen reader says for a control without a caption, and a short description.
    text::TextId accessibleName = text::TextId::none;
    text::TextId description = text::TextId::none;
};

struct Template {
    text::TextId title;
    Rect size; // left and top 0
    std::span<const Control> controls;
};

// A label that no handler addresses.
inline constexpr int unaddressed = -1;

// The buttons that end a dialog, numbered as the platforms number them.
inline constexpr int okId = 1;
inline constexpr int cancelId = 2;

} // namespace quelvo::dialog
