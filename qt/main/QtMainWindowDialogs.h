#pragma once
// The windows the main window opens on Qt: the settings dialog with its calibration plot, the
// About box, and the station, turn-to-place, presets, network, rotator and precise go-to
// dialogs, each modal over the main window.

#include "presenter/main/MainWindowDialogs.h"

class QWidget;

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::presenter {
class MainWindowPresenter;
class StationMaps;
} // namespace quelvo::presenter

namespace quelvo::qt {

class CalibrationPlotWindow;
class QtMessageSink;

class QtMainWindowDialogs final : public presenter::MainWindowDialogs {
public:
    // The presenter is asked only once the dialogs open, never before it is made.
    QtMainWindowDialogs(QWidget& window, profile::Profile& profile, QtMessageSink& messages,
                        presenter::StationMaps& stationMaps,
                        presenter::MainWindowPresenter& presenter);

    void openSettings(const presenter::SettingsWindowCalls& calls) override;
    void openAbout() override;
    void showCalibrationPlot() override;
    void showLanguage() override;
    void useStation(const station::StationSettings& station) override;
    bool stationKnown() const override;
    std::optional<net::NetworkSettings>
    chooseNetworkSettings(const net::NetworkSettings& current) override;
    std::optional<presenter::WebSettingsChoice>
    chooseWebSettings(const web::WebSettings& current) override;
    std::optional<bool> choosePrecise(bool precise, const control::LearnedMotion& learned) override;
    std::optional<station::StationSettings> chooseStation() override;
    std::optional<double> chooseBearingToPlace() override;
    std::optional<presenter::PresetsValues>
    choosePresets(const presenter::PresetsValues& current) override;
    std::optional<rotator::RotatorSettings>
    chooseRotatorSettings(const rotator::RotatorSettings& now) override;

private:
    // The calibration plot is made at its first use and lives with the window.
    CalibrationPlotWindow& calibrationPlot();

    QWidget& window_;
    profile::Profile& profile_;
    QtMessageSink& messages_;
    presenter::StationMaps& stationMaps_;
    presenter::MainWindowPresenter& presenter_;
    CalibrationPlotWindow* calibrationPlot_ = nullptr;
};

} // namespace quelvo::qt
