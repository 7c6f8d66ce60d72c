#pragma once
// The view a presenter talks to, over a window's direct children built from its template:
// each control is found by its object name, the decimal id of its template. Edits, numbers,
// labels, group boxes, buttons and editable combo boxes give and take their text, check boxes
// and radio buttons their state, combo boxes and lists their items and choice, number edits
// their range, frames their fill colour.

#include "dialog/DialogTemplate.h"
#include "dialog/DialogView.h"

#include <QString>

class QWidget;

namespace quelvo::qt {

class QtDialogView : public dialog::DialogView {
public:
    QtDialogView(QWidget& window, const dialog::Template& layout)
        : window_(window), layout_(layout) {}

    std::string text(int id) const override;
    // A read-only box shows the start of a longer text; a button's new caption is also its
    // accessible name, or the template's name when it has none.
    void setText(int id, std::string_view text) override;
    bool checked(int id) const override;
    // A radio button in an exclusive group may be unchecked, leaving none checked.
    void setChecked(int id, bool checked) override;
    void setItems(int id, const std::vector<std::string>& items) override;
    int selection(int id) const override;
    void setSelection(int id, int index) override;
    void setRange(int id, int low, int high, int step) override;
    void setColor(int id, int colorRef) override;
    void enable(int id, bool enabled) override;
    // As a dialog moves the focus to an edit: its whole text selected, ready to be typed over.
    void focus(int id) override;

protected:
    QWidget& control(int id) const;

private:
    QWidget& window_;
    const dialog::Template& layout_;
};

// A control's accessible name: its caption, or the template's name when it has none.
QString AccessibleName(const dialog::Control& control, const QString& caption);

} // namespace quelvo::qt
