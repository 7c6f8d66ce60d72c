#include "win/dialog/Win32MainWindowDialogs.h"

#include "presenter/MainWindowPresenter.h"
#include "presenter/StationMaps.h"
#include "profile/Profile.h"
#include "win/common/Win32MessageSink.h"
#include "win/dialog/AboutBox.h"
#include "win/dialog/NetworkSettingsDialog.h"
#include "win/dialog/PreciseGoToDialog.h"
#include "win/dialog/PresetsDialog.h"
#include "win/dialog/StationDialog.h"
#include "win/dialog/TurnToPlaceDialog.h"
#include "win/plot/CalibrationPlotWindow.h"
#include "win/settings/EditSettings.h"

namespace quelvo::win {

Win32MainWindowDialogs::Win32MainWindowDialogs(HWND window, Profile& profile,
                                               Win32MessageSink& messages,
                                               presenter::StationMaps& stationMaps,
                                               presenter::MainWindowPresenter& presenter)
    : window_(window), profile_(profile), messages_(messages), stationMaps_(stationMaps),
      presenter_(presenter) {}

Win32MainWindowDialogs::~Win32MainWindowDialogs() = default;

void Win32MainWindowDialogs::openSettings() {
    presenter::SettingsWindowCalls calls;
    calls.showMapSelection = [this] { presenter_.showMapSelection(); };
    calls.takeMapSelection = [this] { presenter_.takeMapSelection(); };
    calls.reopenPort = [this] { presenter_.reopenPort(); };
    calls.restartPoll = [this] { presenter_.restartPoll(); };
    calls.renewCaptions = [this] { presenter_.applyMapCaptions(); };
    calls.repaint = [this] { InvalidateRect(window_, nullptr, TRUE); };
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

std::optional<bool> Win32MainWindowDialogs::choosePrecise(bool precise,
                                                          const LearnedMotion& learned) {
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

} // namespace quelvo::win
