#include "win32/main/Win32MainWindowDialogs.h"

#include "presenter/main/MainWindowPresenter.h"
#include "presenter/map/StationMaps.h"
#include "presenter/settings/ProbeRotatorTester.h"
#include "profile/Profile.h"
#include "win32/common/Win32Dispatcher.h"
#include "win32/common/Win32MessageSink.h"
#include "win32/dialog/AboutBox.h"
#include "win32/dialog/NetworkSettingsDialog.h"
#include "win32/dialog/PreciseGoToDialog.h"
#include "win32/dialog/WebSettingsDialog.h"
#include "win32/plot/CalibrationPlotWindow.h"
#include "win32/settings/EditSettings.h"
#include "win32/settings/RotatorSettingsDialog.h"
#include "win32/station/PresetsDialog.h"
#include "win32/station/StationDialog.h"
#include "win32/station/TurnToPlaceDialog.h"

namespace quelvo::win32 {

Win32MainWindowDialogs::Win32MainWindowDialogs(HWND window, profile::Profile& profile,
                                               Win32MessageSink& messages,
                                               presenter::StationMaps& stationMaps,
                                               presenter::MainWindowPresenter& presenter)
    : window_(window), profile_(profile), messages_(messages), stationMaps_(stationMaps),
      presenter_(presenter) {}

Win32MainWindowDialogs::~Win32MainWindowDialogs() = default;

void Win32MainWindowDialogs::openSettings(const presenter::SettingsWindowCalls& calls) {
    EditSettings(window_, profile_, presenter_.state(), messages_, calls, &calibrationPlot());
}

void Win32MainWindowDialogs::openAbout() {
    ShowAbout(window_);
}

CalibrationPlotWindow& Win32MainWindowDialogs::calibrationPlot() {
    if (!calibrationPlot_) {
        calibrationPlot_ =
            std::make_unique<CalibrationPlotWindow>(window_, profile_, presenter_.state());
        calibrationPlot_->showStored();
    }
    return *calibrationPlot_;
}

bool Win32MainWindowDialogs::preTranslate(MSG& message) const {
    return calibrationPlot_ && calibrationPlot_->isDialogMessage(message);
}

void Win32MainWindowDialogs::showCalibrationPlot() {
    calibrationPlot().show();
}

void Win32MainWindowDialogs::showLanguage() {
    if (!calibrationPlot_) {
        return;
    }
    const HWND old = calibrationPlot_->handle();
    const bool shown = old != nullptr && IsWindowVisible(old);
    RECT where{};
    if (shown) {
        GetWindowRect(old, &where);
    }
    calibrationPlot_.reset();
    if (shown) {
        showCalibrationPlot();
        SetWindowPos(calibrationPlot_->handle(), nullptr, where.left, where.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER);
    }
}

void Win32MainWindowDialogs::useStation(const station::StationSettings& station) {
    stationMaps_.setSettings(station);
}

bool Win32MainWindowDialogs::stationKnown() const {
    return stationMaps_.place().has_value();
}

std::optional<net::NetworkSettings>
Win32MainWindowDialogs::chooseNetworkSettings(const net::NetworkSettings& current) {
    return ChooseNetworkSettings(window_, current);
}

std::optional<presenter::WebSettingsChoice>
Win32MainWindowDialogs::chooseWebSettings(const web::WebSettings& current) {
    return ChooseWebSettings(window_, current);
}

std::optional<bool> Win32MainWindowDialogs::choosePrecise(bool precise,
                                                          const control::LearnedMotion& learned) {
    return ChoosePrecise(window_, precise, learned);
}

std::optional<station::StationSettings> Win32MainWindowDialogs::chooseStation() {
    return ChooseStation(window_, stationMaps_.settings());
}

std::optional<double> Win32MainWindowDialogs::chooseBearingToPlace() {
    return ChooseBearingToPlace(window_, stationMaps_.place()->place);
}

std::optional<presenter::PresetsValues>
Win32MainWindowDialogs::choosePresets(const presenter::PresetsValues& current) {
    return ChoosePresets(window_, current);
}

std::optional<rotator::RotatorSettings>
Win32MainWindowDialogs::chooseRotatorSettings(const rotator::RotatorSettings& now) {
    // The test's answer comes through this thread's messages, which the modal loop runs. Made
    // before the dialog and gone after it: the dialog drops a test still running as it goes,
    // and the tester's probe an answer still queued.
    Win32Dispatcher answers;
    presenter::ProbeRotatorTester tester(answers, profile_);
    return ChooseRotatorSettings(window_, now, presenter::OfferedRotatorChoices(profile_), tester);
}

} // namespace quelvo::win32
