#pragma once
// What the settings dialog (dialog 129) decides: the fill from the values and the profile,
// the live AD value, the fit of 補間計算 with its messages and what it stores, Clear, the
// port choice, the needle colours and OK. The window builds its controls from
// dialog/SettingsDialog.h, forwards its events here and shows what it is told.
//
// The dialog writes only the map captions (on OK) and, through a fit, the live compensation
// equation and its EQU keys; everything else goes back to the caller in values().

#include "dialog/DialogView.h"
#include "model/CalibrationCheck.h"
#include "presenter/SpinEntry.h"
#include "presenter/settings/SettingsMessages.h"
#include "presenter/settings/SettingsValues.h"

#include <array>
#include <chrono>
#include <optional>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::control {
struct MainState;
} // namespace quelvo::control

namespace quelvo::presenter {

// What the colour chooser opens with, colours as 0x00BBGGRR: the needle's colour, and the
// stored colour first among the custom colours, the rest white.
struct ColorOffer {
    int initial = 0;
    std::array<int, 16> customColors{};
};

class SettingsPresenter {
public:
    // The live AD field follows currentAd at this period.
    static constexpr std::chrono::milliseconds liveAdPeriod{200};

    SettingsPresenter(dialog::DialogView& view, const SettingsValues& values,
                      profile::Profile& profile, control::MainState& state,
                      SettingsMessages& messages);

    // Fills the controls. liveAdTimer: whether the window's timer for onLiveAdTimer runs.
    void OnInitDialog(bool liveAdTimer);
    void onLiveAdTimer();
    // A spin field's edit (its id) shows a new text.
    void onSpinChanged(int editId);

    // A press of 針色 for map 0..2: the window opens its chooser with the offer and hands
    // back the colour chosen, nothing when the chooser was cancelled.
    ColorOffer needleColorOffer(int map) const;
    void onNeedleColorChosen(int map, std::optional<int> chosen);

    void OnClearAd();
    // The operator chose a port from the list (index 0 = COM1).
    void OnSelchangeComPort(int index);
    // The fit now in force, with the rows, range and degree it was made with; nothing when
    // the press was refused.
    std::optional<model::CalibrationSnapshot> OnInterpolate();
    // Takes the values from the controls and stores the map captions; the window then
    // closes as accepted.
    void OnOkClicked();

    // Meaningful after OK; after a fit or a colour choice they hold the controls as they
    // stood then.
    const SettingsValues& values() const { return values_; }

private:
    void exchangeToControls();
    void exchangeFromControls();
    model::CalibrationTexts calibrationTexts() const;
    void showRowBearings(int equationIndex);
    void showSwatch(int map);

    dialog::DialogView& view_;
    SettingsValues values_;
    profile::Profile& profile_;
    control::MainState& state_;
    SettingsMessages& messages_;
    // In the order of dialog::settingsUpDowns.
    std::array<SpinEntry, 5> spins_;
};

} // namespace quelvo::presenter
