#include "ui/settings/SettingsMessages.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

namespace quelvo {

namespace {

void showBox(QWidget* parent, QMessageBox::Icon icon, std::string_view text) {
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void MessageBoxSettingsMessages::showWarning(std::string_view text) {
    showBox(parent_, QMessageBox::Warning, text);
}

void MessageBoxSettingsMessages::showPlain(std::string_view text) {
    showBox(parent_, QMessageBox::NoIcon, text);
}

} // namespace quelvo
