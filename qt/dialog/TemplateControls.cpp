#include "qt/dialog/TemplateControls.h"

#include "qt/common/DialogUnits.h"
#include "qt/common/ToQString.h"
#include "text/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <stdexcept>

namespace quelvo::ui {

namespace {

QString Caption(TextId id) {
    return ToQString(Text(id));
}

QLabel* NewText(const QString& text, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Static text wraps within its box, and a presenter's text is never markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

QWidget* NewControl(const dialog::Control& control, QDialog& dialog) {
    using Kind = dialog::ControlKind;
    const QString caption = Caption(control.caption);
    switch (control.kind) {
    case Kind::leftText:
        return NewText(caption, Qt::AlignLeft, &dialog);
    case Kind::centredText:
        return NewText(caption, Qt::AlignHCenter, &dialog);
    case Kind::rightText:
        return NewText(caption, Qt::AlignRight, &dialog);
    case Kind::errorText: {
        QLabel* label = NewText(caption, Qt::AlignLeft, &dialog);
        label->setStyleSheet(QStringLiteral("color: #b00000"));
        return label;
    }
    case Kind::groupBox:
        return new QGroupBox(caption, &dialog);
    case Kind::edit:
    case Kind::readOnlyEdit: {
        auto* edit = new QLineEdit(&dialog);
        // An edit's caption is the hint it shows while empty.
        edit->setPlaceholderText(caption);
        edit->setReadOnly(control.kind == Kind::readOnlyEdit);
        return edit;
    }
    case Kind::numberEdit:
        return new QSpinBox(&dialog);
    case Kind::checkBox:
        return new QCheckBox(caption, &dialog);
    case Kind::comboBox:
        return new QComboBox(&dialog);
    case Kind::pushButton:
    case Kind::defaultButton: {
        auto* button = new QPushButton(caption, &dialog);
        button->setDefault(control.kind == Kind::defaultButton);
        return button;
    }
    default:
        break;
    }
    throw std::logic_error("a control kind these dialogs do not build: " +
                           std::to_string(static_cast<int>(control.kind)));
}

} // namespace

TemplateControls::TemplateControls(QDialog& dialog, const dialog::Template& form)
    : QtDialogView(dialog, form), dialog_(dialog) {
    dialog.setWindowTitle(ToQString(Text(form.title)));
    dialog.setFixedSize(DialogRect(0, 0, form.size.width, form.size.height).size());
    // Widgets take the focus in the order they were made: the template's.
    for (const dialog::Control& control : form.controls) {
        QWidget* widget = NewControl(control, dialog);
        widget->setGeometry(DialogRect(control.rect.left, control.rect.top, control.rect.width,
                                       control.rect.height));
        if (control.accessibleName != TextId::none) {
            widget->setAccessibleName(Caption(control.accessibleName));
        }
        if (control.description != TextId::none) {
            widget->setAccessibleDescription(Caption(control.description));
        }
        if (control.id > 0) {
            widget->setObjectName(QString::number(control.id));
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
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            QObject::connect(box, &QComboBox::currentIndexChanged, &dialog_,
                             [changed, control] { changed(control); });
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (control != dialog::okId && control != dialog::cancelId) {
                QObject::connect(button, &QPushButton::clicked, &dialog_,
                                 [clicked, control] { clicked(control); });
            }
        }
    }
}

} // namespace quelvo::ui
