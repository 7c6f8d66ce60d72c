#pragma once
// The view a presenter talks to, over a dialog's controls found by their template ids: edits,
// labels and buttons give and take their text (UTF-8 here, UTF-16 in the controls), check
// boxes and radio buttons their state, combo and list boxes their items and choice, number
// edits their value and range, swatches their fill colour.

#include "dialog/DialogTemplate.h"
#include "dialog/DialogView.h"

#include <windows.h>

namespace quelvo::win32 {

class Win32DialogView final : public dialog::DialogView {
public:
    Win32DialogView(HWND dialog, const dialog::Template& form) : dialog_(dialog), form_(form) {}

    // A number edit's text is its value within its range, as its arrows keep it.
    std::string text(int id) const override;
    // A multi-line box takes "\n" line ends; a read-only box shows the start of its text.
    void setText(int id, std::string_view text) override;
    bool checked(int id) const override;
    void setChecked(int id, bool checked) override;
    void setItems(int id, const std::vector<std::string>& items) override;
    int selection(int id) const override;
    void setSelection(int id, int index) override;
    void setColor(int id, int colorRef) override;
    void setRange(int id, int low, int high, int step) override;
    // A number edit's arrows follow its box.
    void enable(int id, bool enabled) override;
    // As the dialog manager moves the focus to an edit: its whole text selected.
    void focus(int id) override;

private:
    HWND control(int id) const;
    dialog::ControlKind kind(int id) const;
    // The arrows of a number edit (made just after it) or an up-down control itself.
    HWND arrows(int id) const;

    HWND dialog_;
    const dialog::Template& form_;
};

} // namespace quelvo::win32
