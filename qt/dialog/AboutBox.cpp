#include "qt/dialog/AboutBox.h"

#include "dialog/AboutTemplate.h"
#include "presenter/main/AboutText.h"
#include "qt/common/DialogFont.h"
#include "qt/common/DialogUnits.h"
#include "qt/common/ToQString.h"
#include "qt/dialog/NewControl.h"
#include "text/Texts.h"

#include <QLabel>
#include <QPushButton>

namespace quelvo::qt {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("100"));
    setWindowTitle(ToQString(text::Text(dialog::aboutDialog.title)));
    setFont(DialogFont());
    setFixedSize(DialogRect(dialog::aboutDialog.size).size());

    for (const auto& control : dialog::aboutDialog.controls) {
        QWidget* widget = NewControl(control, *this);
        if (auto* ok = qobject_cast<QPushButton*>(widget)) {
            connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        } else if (control.kind == dialog::ControlKind::leftText) {
            auto* version = static_cast<QLabel*>(widget);
            version->setText(ToQString(presenter::AboutVersionText()));
            CentreOneLine(*version);
        }
        const text::TextId name =
            control.caption != text::TextId::none ? control.caption : control.accessibleName;
        if (name != text::TextId::none) {
            widget->setAccessibleName(ToQString(text::Text(name)));
        }
    }
}

} // namespace quelvo::qt
