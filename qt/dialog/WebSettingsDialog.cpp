#include "qt/dialog/WebSettingsDialog.h"

#include "dialog/WebSettingsTemplate.h"
#include "qt/common/ToQString.h"
#include "text/Texts.h"

#include <QFileDialog>
#include <QFileInfo>

namespace quelvo::qt {

WebSettingsDialog::WebSettingsDialog(const web::WebSettings& values, QWidget* parent,
                                     presenter::WebSettingsPresenter::ChooseFile chooseFile)
    : QDialog(parent), controls_(*this, dialog::webSettingsTemplate),
      presenter_(controls_, values,
                 chooseFile ? std::move(chooseFile)
                            : presenter::WebSettingsPresenter::ChooseFile(
                                  [this](text::TextId title, const std::string& current) {
                                      return choosePemFile(title, current);
                                  })) {
    controls_.connectEvents([this](int id) { presenter_.changed(id); },
                            [this](int id) { presenter_.clicked(id); });
}

std::optional<std::string> WebSettingsDialog::choosePemFile(text::TextId title,
                                                            const std::string& current) {
    const QString filter = ToQString(text::Text(text::TextId::webPemFiles)) +
                           QStringLiteral(" (*.pem *.crt *.key);;* (*)");
    const QString chosen = QFileDialog::getOpenFileName(
        this, ToQString(text::Text(title)), QFileInfo(ToQString(current)).path(), filter);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.toStdString();
}

} // namespace quelvo::qt
