#include "ui/QtDialogView.h"

#include "text/Texts.h"
#include "ui/common/ToQString.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <algorithm>

namespace quelvo::ui {

QString AccessibleName(const dialog::Control& control, const QString& caption) {
    if (!caption.isEmpty() || control.accessibleName == TextId::none) {
        return caption;
    }
    return ToQString(Text(control.accessibleName));
}

std::string QtDialogView::text(int id) const {
    const QWidget* widget = widgets_.at(id);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text().toStdString();
    }
    return static_cast<const QAbstractButton*>(widget)->text().toStdString();
}

void QtDialogView::setText(int id, std::string_view text) {
    QWidget* widget = widgets_.at(id);
    const QString value = ToQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // A box shows the start of a text longer than the box, as the platform's edit does.
        edit->setText(value);
        edit->setCursorPosition(0);
        return;
    }
    static_cast<QAbstractButton*>(widget)->setText(value);
    const auto control = std::ranges::find(layout_.controls, id, &dialog::Control::id);
    widget->setAccessibleName(AccessibleName(*control, value));
}

bool QtDialogView::checked(int id) const {
    return static_cast<const QAbstractButton*>(widgets_.at(id))->isChecked();
}

void QtDialogView::setChecked(int id, bool checked) {
    auto* button = static_cast<QAbstractButton*>(widgets_.at(id));
    QButtonGroup* group = button->group();
    if (group != nullptr) {
        group->setExclusive(false);
    }
    button->setChecked(checked);
    if (group != nullptr) {
        group->setExclusive(true);
    }
}

void QtDialogView::setItems(int, const std::vector<std::string>&) {}

int QtDialogView::selection(int) const {
    return -1;
}

void QtDialogView::setSelection(int, int) {}

void QtDialogView::enable(int id, bool enabled) {
    widgets_.at(id)->setEnabled(enabled);
}

void QtDialogView::focus(int id) {
    widgets_.at(id)->setFocus();
}

} // namespace quelvo::ui
