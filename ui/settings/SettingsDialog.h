#pragma once
// The settings dialog (dialog 129 "設定"): map captions and needle colours, the calibration
// rows and their fit, the COM port and the periods. Built from its template in dialog units.
//
// The caller's contract: construct with the values, run it, and read values() back only
// when it was accepted. The dialog itself writes only the map captions (on OK) and, through
// a fit, the live compensation equation and its EQU keys.

#include "model/CalibrationCheck.h"
#include "ui/settings/SettingsMessages.h"
#include "ui/settings/SettingsValues.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLineEdit;
class QTimerEvent;

namespace quelvo {

class Profile;
struct MainState;
class UpDownControl;

// Offers a colour (0x00BBGGRR) to the operator; nothing when the chooser was cancelled.
// The dialog sets the chooser's custom colours before it calls this.
using ColorChooser = std::function<std::optional<int>(int initialColor, QWidget* parent)>;

// QColorDialog, offering the custom colours as the dialog left them.
std::optional<int> ChooseColorWithDialog(int initialColor, QWidget* parent);

class SettingsDialog final : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(const SettingsValues& values, Profile& profile, MainState& state,
                   SettingsMessages& messages, QWidget* parent = nullptr,
                   ColorChooser chooseColor = ChooseColorWithDialog);
    ~SettingsDialog() override;

    // The members: meaningful after OK; after a fit or a colour choice they hold the
    // controls as they stood then.
    const SettingsValues& values() const { return values_; }

    // Button handlers, public so that tests can press them without a mouse.
    void onNeedleColor(int map); // 0..2: settingsId::needleColor
    void OnClearAd();
    void OnInterpolate();
    void OnSelchangeComPort(int index);
    void OnOkClicked();

signals:
    // A press of 補間計算 has put a fit into force: the rows, range and degree it was made
    // with and its coefficients.
    void fitted(const quelvo::CalibrationSnapshot& snapshot);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void buildControls();
    // Finds the controls that the handlers address and connects the buttons.
    void bindControls();
    template <class Widget> Widget* control(int id) const {
        return findChild<Widget*>(QString::number(id), Qt::FindDirectChildrenOnly);
    }
    void OnInitDialog();
    void exchangeToControls();
    void exchangeFromControls();
    void ShowRowBearings(int equationIndex);
    void showSwatch(int map);

    SettingsValues values_;
    Profile& profile_;
    MainState& state_;
    SettingsMessages& messages_;
    ColorChooser chooseColor_;
    int liveAdTimer_ = 0;

    std::array<QLineEdit*, 5> bearingEdits_{};
    std::array<QLineEdit*, 5> adEdits_{};
    std::array<QLineEdit*, 5> computedEdits_{};
    QLineEdit* minAdEdit_ = nullptr;
    QLineEdit* maxAdEdit_ = nullptr;
    QLineEdit* liveAdEdit_ = nullptr;
    QButtonGroup* slantGroup_ = nullptr;
    QButtonGroup* degreeGroup_ = nullptr;
    QComboBox* comPortCombo_ = nullptr;
    std::array<QFrame*, 3> swatches_{};
    std::array<QLineEdit*, 3> captionEdits_{};
    // needleWidth, readPeriod, instantTime, objectAdThreshold, timeoutSeconds
    std::array<UpDownControl*, 5> spins_{};
};

} // namespace quelvo
