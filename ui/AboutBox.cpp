#include "ui/AboutBox.h"

#include "ui/DialogTemplate.h"
#include "ui/ProgramInfo.h"

#include <QLabel>
#include <QPushButton>

namespace quelvo::ui {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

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
            widget = new QLabel(fromUtf8(programName) + QStringLiteral(" Version ") +
                                    fromUtf8(programVersion),
                                this);
            break;
        default: {
            auto* ok = new QPushButton(fromUtf8(control.caption), this);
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
            widget->setAccessibleName(fromUtf8(name));
        }
    }
}

} // namespace quelvo::ui
