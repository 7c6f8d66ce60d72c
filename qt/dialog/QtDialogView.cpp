#include "qt/dialog/QtDialogView.h"

#include "qt/common/ColorRef.h"
#include "qt/common/ToQString.h"
#include "text/Texts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace quelvo::qt {

namespace {

// A frame's border is drawn in this colour round its fill.
const QColor frameColor(Qt::black);

} // namespace

QString AccessibleName(const dialog::Control& control, const QString& caption) {
    if (!caption.isEmpty() || control.accessibleName == text::TextId::none) {
        return caption;
    }
    return ToQString(text::Text(control.accessibleName));
}

QWidget& QtDialogView::control(int id) const {
    auto* found = window_.findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
        throw std::out_of_range("the window has no control " + std::to_string(id));
    }
    return *found;
}

std::string QtDialogView::text(int id) const {
    QWidget& widget = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        return edit->text().toStdString();
    }
    if (auto* spin = qobject_cast<QSpinBox*>(&widget)) {
        return std::to_string(spin->value());
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        return label->text().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return button->text().toStdString();
    }
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        return group->title().toStdString();
    }
    if (auto* box = qobject_cast<QComboBox*>(&widget)) {
        return box->currentText().toStdString();
    }
    return {};
}

void QtDialogView::setText(int id, std::string_view text) {
    QWidget& widget = control(id);
    const QString shown = ToQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        edit->setText(shown);
        // A read-only box shows the start of a text longer than the box, as the platform's
        // edit does; an edit keeps its cursor at the end, where typing goes on.
        if (edit->isReadOnly()) {
            edit->setCursorPosition(0);
        }
    } else if (auto* spin = qobject_cast<QSpinBox*>(&widget)) {
        spin->setValue(shown.toInt());
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(shown);
        const auto found = std::ranges::find(layout_.controls, id, &dialog::Control::id);
        if (found != layout_.controls.end()) {
            button->setAccessibleName(AccessibleName(*found, shown));
        }
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setTitle(shown);
    } else if (auto* box = qobject_cast<QComboBox*>(&widget); box && box->isEditable()) {
        box->setEditText(shown);
    }
}

bool QtDialogView::checked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(&control(id));
    return button != nullptr && button->isChecked();
}

void QtDialogView::setChecked(int id, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(&control(id));
    if (button == nullptr) {
        return;
    }
    // An exclusive group keeps one button checked; clearing the last one needs it lifted.
    QButtonGroup* group = button->group();
    const bool exclusive = group != nullptr && group->exclusive();
    if (exclusive && !checked) {
        group->setExclusive(false);
    }
    button->setChecked(checked);
    if (exclusive && !checked) {
        group->setExclusive(true);
    }
}

void QtDialogView::setItems(int id, const std::vector<std::string>& items) {
    QStringList texts;
    for (const std::string& item : items) {
        texts.append(ToQString(item));
    }
    QWidget& widget = control(id);
    if (auto* box = qobject_cast<QComboBox*>(&widget)) {
        box->clear();
        box->addItems(texts);
    } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
        list->clear();
        list->addItems(texts);
    }
}

int QtDialogView::selection(int id) const {
    QWidget& widget = control(id);
    if (auto* box = qobject_cast<QComboBox*>(&widget)) {
        return box->currentIndex();
    }
    if (auto* list = qobject_cast<QListWidget*>(&widget)) {
        return list->currentRow();
    }
    return -1;
}

void QtDialogView::setSelection(int id, int index) {
    QWidget& widget = control(id);
    if (auto* box = qobject_cast<QComboBox*>(&widget)) {
        box->setCurrentIndex(index);
    } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
        list->setCurrentRow(index);
    }
}

void QtDialogView::setRange(int id, int low, int high, int step) {
    if (auto* spin = qobject_cast<QSpinBox*>(&control(id))) {
        spin->setRange(low, high);
        spin->setSingleStep(step);
    }
}

void QtDialogView::setColor(int id, int colorRef) {
    QWidget& widget = control(id);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ColorFromColorRef(colorRef));
    palette.setColor(QPalette::WindowText, frameColor);
    widget.setPalette(palette);
}

void QtDialogView::enable(int id, bool enabled) {
    control(id).setEnabled(enabled);
}

void QtDialogView::focus(int id) {
    QWidget& widget = control(id);
    widget.setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        edit->selectAll();
    }
}

} // namespace quelvo::qt
