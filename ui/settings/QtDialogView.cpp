#include "ui/settings/QtDialogView.h"

#include "ui/common/ColorRef.h"
#include "ui/common/ToQString.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace quelvo::ui {

namespace {

// A frame's border is drawn in this colour round its fill.
const QColor frameColor(Qt::black);

} // namespace

QWidget& QtDialogView::control(int id) const {
    auto* found = window_.findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
        qFatal("the window has no control %d", id);
    }
    return *found;
}

std::string QtDialogView::text(int id) const {
    QWidget& widget = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        return edit->text().toStdString();
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        return label->text().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return button->text().toStdString();
    }
    return {};
}

void QtDialogView::setText(int id, std::string_view text) {
    QWidget& widget = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        edit->setText(ToQString(text));
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(ToQString(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(ToQString(text));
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
    if (auto* combo = qobject_cast<QComboBox*>(&control(id))) {
        QStringList texts;
        for (const std::string& item : items) {
            texts.append(ToQString(item));
        }
        combo->clear();
        combo->addItems(texts);
    }
}

int QtDialogView::selection(int id) const {
    auto* combo = qobject_cast<QComboBox*>(&control(id));
    return combo != nullptr ? combo->currentIndex() : -1;
}

void QtDialogView::setSelection(int id, int index) {
    if (auto* combo = qobject_cast<QComboBox*>(&control(id))) {
        combo->setCurrentIndex(index);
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
    control(id).setFocus();
}

} // namespace quelvo::ui
