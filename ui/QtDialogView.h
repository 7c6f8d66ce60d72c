#pragma once
// A presenter's view over the Qt widgets a window built from its template, found by the
// template's control ids: line edits, buttons and check or radio buttons.

#include "dialog/DialogTemplate.h"
#include "dialog/DialogView.h"

#include <QString>
#include <map>

class QWidget;

namespace quelvo::ui {

class QtDialogView final : public dialog::DialogView {
public:
    explicit QtDialogView(const dialog::Template& layout) : layout_(layout) {}

    // The widget built for the template's control id.
    void add(int id, QWidget* widget) { widgets_[id] = widget; }

    std::string text(int id) const override;
    // A button's new caption is also its accessible name; without a caption, the template's.
    void setText(int id, std::string_view text) override;
    bool checked(int id) const override;
    // A radio button in an exclusive group may be unchecked, leaving none checked.
    void setChecked(int id, bool checked) override;
    // These windows hold no list.
    void setItems(int id, const std::vector<std::string>& items) override;
    int selection(int id) const override;
    void setSelection(int id, int index) override;
    void enable(int id, bool enabled) override;
    void focus(int id) override;

private:
    const dialog::Template& layout_;
    std::map<int, QWidget*> widgets_;
};

// A control's accessible name: its caption, or the template's name when it has none.
QString AccessibleName(const dialog::Control& control, const QString& caption);

} // namespace quelvo::ui
