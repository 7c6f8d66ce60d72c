#include "qt/dialog/AboutBox.h"

#include "dialog/AboutTemplate.h"
#include "presenter/main/AboutText.h"
#include "qt/common/DialogFont.h"
#include "qt/common/ToQString.h"
#include "text/Texts.h"

#include <QLabel>
#include <QPushButton>

namespace quelvo::ui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("100"));
    setWindowTitle(ToQString(Text(dialog::aboutDialog.title)));
    setFont(DialogFont());
    setFixedSize(TemplatePixels(dialog::aboutDialog.size).size());

    for (const auto& control : dialog::aboutDialog.controls) {
        const QRect geometry = TemplatePixels(control.rect);
        QWidget* widget = nullptr;
        switch (control.kind) {
        case dialog::ControlKind::icon: {
            auto* icon = new QLabel(this);
            icon->setPixmap(windowIcon().pixmap(geometry.size()));
            widget = icon;
            break;
        }
        case dialog::ControlKind::leftText:
            widget = new QLabel(ToQString(presenter::AboutVersionText()), this);
            break;
        default: {
            auto* ok = new QPushButton(ToQString(Text(control.caption)), this);
            ok->setDefault(control.kind == dialog::ControlKind::defaultButton);
            connect(ok, &QPushButton::clicked, this, &QDialog::accept);
            widget = ok;
            break;
        }
        }
        widget->setGeometry(geometry);
        if (control.id > 0) {
            widget->setObjectName(QString::number(control.id));
        }
        const TextId name =
            control.caption != TextId::none ? control.caption : control.accessibleName;
        if (name != TextId::none) {
            widget->setAccessibleName(ToQString(Text(name)));
        }
    }
}

} // namespace quelvo::ui
