#pragma once
// The settings dialog (dialog 129 "設定") on Qt widgets: built from its template in dialog
// units, it forwards its events to the presenter, which decides everything it shows.
//
// The caller's contract: construct with the values, run it, and read values() back only
// when it was accepted. The dialog itself writes only the map captions (on OK) and, through
// a fit, the live compensation equation and its EQU keys.

#include "model/CalibrationCheck.h"
#include "presenter/settings/SettingsMessages.h"
#include "presenter/settings/SettingsPresenter.h"
#include "presenter/settings/SettingsValues.h"
#include "qt/dialog/QtDialogView.h"

#include <QDialog>
#include <functional>
#include <optional>

class QTimerEvent;

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::control {
struct MainState;
} // namespace quelvo::control

namespace quelvo::qt {

// Offers a colour (0x00BBGGRR) to the operator; nothing when the chooser was cancelled.
// The dialog sets the chooser's custom colours before it calls this.
using ColorChooser = std::function<std::optional<int>(int initialColor, QWidget* parent)>;

// QColorDialog, offering the custom colours as the dialog left them.
std::optional<int> ChooseColorWithDialog(int initialColor, QWidget* parent);

class SettingsDialog final : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(const presenter::SettingsValues& values, profile::Profile& profile,
                   control::MainState& state, presenter::SettingsMessages& messages,
                   QWidget* parent = nullptr, ColorChooser chooseColor = ChooseColorWithDialog);
    ~SettingsDialog() override;

    // The members: meaningful after OK; after a fit or a colour choice they hold the
    // controls as they stood then.
    const presenter::SettingsValues& values() const { return presenter_.values(); }

    // Button handlers, public so that tests can press them without a mouse.
    void onNeedleColor(int map); // 0..2: dialog::settingsId::needleColor
    void OnClearAd();
    void OnInterpolate();
    void OnSelchangeComPort(int index);
    void OnOkClicked();

signals:
    // A press of 補間計算 has put a fit into force: the rows, range and degree it was made
    // with and its coefficients.
    void fitted(const quelvo::model::CalibrationSnapshot& snapshot);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void buildControls();
    void bindControls();

    qt::QtDialogView view_;
    presenter::SettingsPresenter presenter_;
    ColorChooser chooseColor_;
    int liveAdTimer_ = 0;
};

} // namespace quelvo::qt
