#pragma once
// A dialog's controls built from its template, and the view its presenter talks to: each
// control sits where the template says (dialog units in pixels), named by its id, in the
// template's tab order. Events go to the presenter by id; OK and Cancel close the dialog
// through its accept() and reject(), as a dialog's own buttons do.

#include "dialog/DialogTemplate.h"
#include "dialog/DialogView.h"

#include <QString>
#include <functional>
#include <unordered_map>

class QDialog;
class QWidget;

namespace quelvo::ui {

class TemplateControls final : public dialog::DialogView {
public:
    using Event = std::function<void(int id)>;

    TemplateControls(QDialog& dialog, const dialog::Template& form);

    // From now on: `changed` when an edit, a number, a check box or a list has a new value,
    // `clicked` when a button other than OK and Cancel is pressed (those two are the dialog's own).
    void connectEvents(Event changed, Event clicked);

    std::string text(int id) const override;
    void setText(int id, std::string_view text) override;
    bool checked(int id) const override;
    void setChecked(int id, bool checked) override;
    void setItems(int id, const std::vector<std::string>& items) override;
    int selection(int id) const override;
    void setSelection(int id, int index) override;
    void setRange(int id, int low, int high, int step) override;
    void enable(int id, bool enabled) override;
    void focus(int id) override;

private:
    QWidget* control(int id) const;

    QDialog& dialog_;
    std::unordered_map<int, QWidget*> controls_;
};

} // namespace quelvo::ui
