#include "ui/AboutBox.h"

#include "ui/DialogTemplate.h"
#include "ui/ProgramInfo.h"
#include "ui/common/ToQString.h"

#include <QLabel>
#include <QPushButton>

namespace quelvo::ui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("100"));
    setWindowTitle(QString::fromUtf8(aboutCaption));
    setFont(DialogFont());
    setFixedSize(TemplatePixels(aboutDialogSize).size());

    for (const auto& control : aboutDialogControls) {
        const QRect geometry = TemplatePixels(control.rect);
        QWidget* widget = nullptr;
        switch (control.kind) {
        case ControlKind::icon: {
            auto* icon = new QLabel(this);
            icon->setPixmap(windowIcon().pixmap(geometry.size()));
            widget = icon;
            break;
        }
        case ControlKind::label:
            widget = new QLabel(ToQString(programName) + QStringLiteral(" Version ") +
                                    ToQString(programVersion),
                                this);
            break;
        default: {
            auto* ok = new QPushButton(ToQString(control.caption), this);
            ok->setDefault(true);
            connect(ok, &QPushButton::clicked, this, &QDialog::accept);
            widget = ok;
            break;
        }
        }
        widget->setGeometry(geometry);
        if (control.id > 0) {
            widget->setObjectName(QString::number(control.id));
        }
        const auto name = control.caption.empty() ? control.roleName : control.caption;
        if (!name.empty()) {
            widget->setAccessibleName(ToQString(name));
        }
    }
}

} // namespace quelvo::ui
