#include "qt/dialog/NewControl.h"

#include "qt/common/DialogUnits.h"
#include "qt/common/ToQString.h"
#include "text/Texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <stdexcept>
#include <string>

namespace quelvo::qt {

namespace {

QLabel* NewText(Qt::Alignment alignment, QWidget& parent) {
    auto* label = new QLabel(&parent);
    // A presenter's text is never markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

QWidget* NewWidget(const dialog::Control& control, QWidget& parent) {
    using Kind = dialog::ControlKind;
    switch (control.kind) {
    case Kind::leftText:
        return NewText(Qt::AlignLeft, parent);
    case Kind::centredText:
        return NewText(Qt::AlignHCenter, parent);
    case Kind::rightText:
        return NewText(Qt::AlignRight, parent);
    case Kind::errorText: {
        QLabel* label = NewText(Qt::AlignLeft, parent);
        label->setStyleSheet(QStringLiteral("color: #b00000"));
        return label;
    }
    case Kind::groupBox:
        return new QGroupBox(&parent);
    case Kind::edit:
    case Kind::passwordEdit:
    case Kind::readOnlyEdit: {
        auto* edit = new QLineEdit(&parent);
        edit->setReadOnly(control.kind == Kind::readOnlyEdit);
        if (control.kind == Kind::passwordEdit) {
            edit->setEchoMode(QLineEdit::Password);
        }
        return edit;
    }
    case Kind::numberEdit:
        return new QSpinBox(&parent);
    case Kind::checkBox:
        return new QCheckBox(&parent);
    case Kind::firstRadio:
    case Kind::radio:
        return new QRadioButton(&parent);
    case Kind::comboBox:
        return new QComboBox(&parent);
    case Kind::editableComboBox: {
        auto* box = new QComboBox(&parent);
        box->setEditable(true);
        // What is typed stays a text of its own; the list holds only what it was given.
        box->setInsertPolicy(QComboBox::NoInsert);
        return box;
    }
    case Kind::listBox:
        return new QListWidget(&parent);
    case Kind::pushButton:
    case Kind::defaultButton: {
        auto* button = new QPushButton(&parent);
        button->setDefault(control.kind == Kind::defaultButton);
        return button;
    }
    case Kind::colorSwatch: {
        auto* swatch = new QFrame(&parent);
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        swatch->setAutoFillBackground(true);
        return swatch;
    }
    case Kind::icon: {
        auto* icon = new QLabel(&parent);
        icon->setPixmap(parent.windowIcon().pixmap(DialogRect(control.rect).size()));
        return icon;
    }
    case Kind::multilineReadOnlyEdit:
    case Kind::upDown:
    case Kind::area:
        break;
    }
    throw std::logic_error("a control kind the Qt windows do not build from its entry: " +
                           std::to_string(static_cast<int>(control.kind)));
}

} // namespace

QWidget* NewControl(const dialog::Control& control, QWidget& parent) {
    QWidget* widget = NewWidget(control, parent);
    ShowCaption(*widget, control);
    widget->setGeometry(DialogRect(control.rect));
    if (control.id > 0) {
        widget->setObjectName(QString::number(control.id));
    }
    return widget;
}

void ShowCaption(QWidget& widget, const dialog::Control& control) {
    if (control.caption == text::TextId::none) {
        return;
    }
    const QString caption = ToQString(text::Text(control.caption));
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setTitle(caption);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        edit->setPlaceholderText(caption);
    } else if (auto* box = qobject_cast<QComboBox*>(&widget); box && box->isEditable()) {
        box->lineEdit()->setPlaceholderText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(caption);
    }
}

void CentreOneLine(QLabel& label) {
    label.setWordWrap(false);
    label.setAlignment((label.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

} // namespace quelvo::qt
