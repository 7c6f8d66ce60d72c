#pragma once
// The web remote's settings dialog, opened from the window's context menu and built from its
// template; its browse buttons open the toolkit's file dialog. It hands back the values and the
// secrets typed; the caller hashes those, stores everything and restarts the web remote.

#include "presenter/settings/WebSettingsPresenter.h"
#include "qt/dialog/TemplateControls.h"

#include <QDialog>

namespace quelvo::qt {

class WebSettingsDialog final : public QDialog {
    Q_OBJECT

public:
    // Without chooseFile, the browse buttons open QFileDialog.
    explicit WebSettingsDialog(const web::WebSettings& values, QWidget* parent = nullptr,
                               presenter::WebSettingsPresenter::ChooseFile chooseFile = {});

    presenter::WebSettingsChoice settings() const { return presenter_.settings(); }
    bool isAcceptable() const { return presenter_.isAcceptable(); }

private:
    std::optional<std::string> choosePemFile(text::TextId title, const std::string& current);

    TemplateControls controls_;
    presenter::WebSettingsPresenter presenter_;
};

} // namespace quelvo::qt
