#include "qt/main/QtMainWindowDialogs.h"

#include "presenter/main/MainWindowPresenter.h"
#include "presenter/map/StationMaps.h"
#include "presenter/settings/ProbeRotatorTester.h"
#include "profile/Profile.h"
#include "qt/common/QtDispatcher.h"
#include "qt/common/QtMessageSink.h"
#include "qt/dialog/AboutBox.h"
#include "qt/dialog/NetworkSettingsDialog.h"
#include "qt/dialog/PreciseGoToDialog.h"
#include "qt/dialog/WebSettingsDialog.h"
#include "qt/plot/CalibrationPlotWindow.h"
#include "qt/plot/SettingsDialogPlotLink.h"
#include "qt/settings/EditSettings.h"
#include "qt/settings/RotatorSettingsDialog.h"
#include "qt/station/PresetsDialog.h"
#include "qt/station/StationDialog.h"
#include "qt/station/TurnToPlaceDialog.h"

namespace quelvo::qt {

QtMainWindowDialogs::QtMainWindowDialogs(QWidget& window, profile::Profile& profile,
                                         QtMessageSink& messages,
                                         presenter::StationMaps& stationMaps,
                                         presenter::MainWindowPresenter& presenter)
    : window_(window), profile_(profile), messages_(messages), stationMaps_(stationMaps),
      presenter_(presenter) {}

void QtMainWindowDialogs::openSettings(const presenter::SettingsWindowCalls& calls) {
    const SettingsWindowHooks hooks{calls, [this](SettingsDialog& dialog) {
                                        FollowSettingsDialog(dialog, calibrationPlot(),
                                                             [this] { showCalibrationPlot(); });
                                        return ExecSettingsDialog(dialog);
                                    }};
    quelvo::qt::EditSettings(profile_, presenter_.state(), messages_, hooks, &window_);
}

void QtMainWindowDialogs::openAbout() {
    AboutBox about(&window_);
    about.exec();
}

CalibrationPlotWindow& QtMainWindowDialogs::calibrationPlot() {
    if (calibrationPlot_ == nullptr) {
        calibrationPlot_ = new CalibrationPlotWindow(profile_, presenter_.state(), &window_);
        calibrationPlot_->showStored();
    }
    return *calibrationPlot_;
}

void QtMainWindowDialogs::showCalibrationPlot() {
    CalibrationPlotWindow& plot = calibrationPlot();
    plot.show();
    plot.raise();
    plot.activateWindow();
}

void QtMainWindowDialogs::showLanguage() {
    if (calibrationPlot_ == nullptr) {
        return;
    }
    const bool shown = calibrationPlot_->isVisible();
    const QRect where = calibrationPlot_->geometry();
    delete calibrationPlot_;
    calibrationPlot_ = nullptr;
    if (shown) {
        calibrationPlot().setGeometry(where);
        showCalibrationPlot();
    }
}

void QtMainWindowDialogs::useStation(const station::StationSettings& station) {
    stationMaps_.setSettings(station);
}

bool QtMainWindowDialogs::stationKnown() const {
    return stationMaps_.place().has_value();
}

std::optional<net::NetworkSettings>
QtMainWindowDialogs::chooseNetworkSettings(const net::NetworkSettings& current) {
    NetworkSettingsDialog dialog(current, &window_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.settings();
}

std::optional<presenter::WebSettingsChoice>
QtMainWindowDialogs::chooseWebSettings(const web::WebSettings& current) {
    WebSettingsDialog dialog(current, &window_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.settings();
}

std::optional<bool> QtMainWindowDialogs::choosePrecise(bool precise,
                                                       const control::LearnedMotion& learned) {
    PreciseGoToDialog dialog({precise}, learned, &window_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.values().precise;
}

std::optional<station::StationSettings> QtMainWindowDialogs::chooseStation() {
    StationDialog dialog(stationMaps_.settings(), &window_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.settings();
}

std::optional<double> QtMainWindowDialogs::chooseBearingToPlace() {
    TurnToPlaceDialog dialog(stationMaps_.place()->place, &window_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.chosenBearing();
}

std::optional<presenter::PresetsValues>
QtMainWindowDialogs::choosePresets(const presenter::PresetsValues& current) {
    PresetsDialog dialog(current, &window_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.values();
}

std::optional<rotator::RotatorSettings>
QtMainWindowDialogs::chooseRotatorSettings(const rotator::RotatorSettings& now) {
    // Made before the dialog and gone after it: the dialog drops a test still running as it
    // goes, and the tester's probe an answer still queued.
    QtDispatcher answers(window_);
    presenter::ProbeRotatorTester tester(answers, profile_);
    RotatorSettingsDialog dialog(now, presenter::OfferedRotatorChoices(profile_), tester, &window_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.settings();
}

} // namespace quelvo::qt
