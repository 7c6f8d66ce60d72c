#pragma once
// A dialog's controls built from its template, and the view its presenter talks to: each
// control sits where the template says (dialog units in pixels), named by its id, in the
// template's tab order. Events go to the presenter by id; OK and Cancel close the dialog
// through its accept() and reject(), as a dialog's own buttons do.

#include "dialog/DialogTemplate.h"
#include "qt/dialog/QtDialogView.h"

#include <QString>
#include <functional>
#include <unordered_map>

class QDialog;
class QWidget;

namespace quelvo::qt {

class TemplateControls final : public QtDialogView {
public:
    using Event = std::function<void(int id)>;

    TemplateControls(QDialog& dialog, const dialog::Template& form);

    // From now on: `changed` when an edit, a number, a check box, a list or a combo box has a
    // new value (typed or chosen) or a radio button is chosen, `clicked` when a button other
    // than OK and Cancel is pressed (those two are the dialog's own).
    void connectEvents(Event changed, Event clicked);

private:
    QDialog& dialog_;
    std::unordered_map<int, QWidget*> controls_;
};

} // namespace quelvo::qt
