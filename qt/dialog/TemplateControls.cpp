#include "qt/dialog/TemplateControls.h"

#include "qt/common/DialogFont.h"
#include "qt/common/DialogUnits.h"
#include "qt/common/ToQString.h"
#include "qt/dialog/NewControl.h"
#include "text/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace quelvo::qt {

namespace {

QString Caption(text::TextId id) {
    return ToQString(text::Text(id));
}

} // namespace

TemplateControls::TemplateControls(QDialog& dialog, const dialog::Template& form)
    : QtDialogView(dialog, form), dialog_(dialog) {
    dialog.setWindowTitle(ToQString(text::Text(form.title)));
    // A dialog is a window of its own and takes the application's font, not its owner's.
    dialog.setFont(DialogFont());
    dialog.setFixedSize(DialogRect(form.size).size());
    // Widgets take the focus in the order they were made: the template's.
    for (const dialog::Control& control : form.controls) {
        QWidget* widget = NewControl(control, dialog);
        if (control.accessibleName != text::TextId::none) {
            widget->setAccessibleName(Caption(control.accessibleName));
        }
        if (control.description != text::TextId::none) {
            widget->setAccessibleDescription(Caption(control.description));
        }
        if (control.id > 0) {
            controls_.emplace(control.id, widget);
        }
        if (auto* button = qobject_cast<QPushButton*>(widget);
            button && control.id == dialog::okId) {
            QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
        } else if (button && control.id == dialog::cancelId) {
            QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
        }
    }
}

void TemplateControls::connectEvents(Event changed, Event clicked) {
    for (const auto& [id, widget] : controls_) {
        const int control = id;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QObject::connect(edit, &QLineEdit::textChanged, &dialog_,
                             [changed, control] { changed(control); });
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            QObject::connect(spin, &QSpinBox::valueChanged, &dialog_,
                             [changed, control] { changed(control); });
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            QObject::connect(check, &QCheckBox::toggled, &dialog_,
                             [changed, control] { changed(control); });
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            // The button that was let go tells nothing of its own.
            QObject::connect(radio, &QRadioButton::toggled, &dialog_,
                             [changed, control](bool checked) {
                                 if (checked) {
                                     changed(control);
                                 }
                             });
        } else if (auto* box = qobject_cast<QComboBox*>(widget); box && box->isEditable()) {
            // A text typed or chosen from the list alike.
            QObject::connect(box, &QComboBox::editTextChanged, &dialog_,
                             [changed, control] { changed(control); });
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            QObject::connect(list, &QComboBox::currentIndexChanged, &dialog_,
                             [changed, control] { changed(control); });
        } else if (auto* rows = qobject_cast<QListWidget*>(widget)) {
            QObject::connect(rows, &QListWidget::currentRowChanged, &dialog_,
                             [changed, control] { changed(control); });
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (control != dialog::okId && control != dialog::cancelId) {
                QObject::connect(button, &QPushButton::clicked, &dialog_,
                                 [clicked, control] { clicked(control); });
            }
        }
    }
}

} // namespace quelvo::qt
