#pragma once
// The other windows the main window opens, as its shell makes them. The presenter decides
// what opens when and what a window's answer changes.

#include "control/LearnedMotion.h"
#include "net/NetworkSettings.h"
#include "presenter/settings/AcceptSettings.h"
#include "presenter/settings/WebSettingsChoice.h"
#include "presenter/station/PresetsValues.h"
#include "rotator/RotatorSettings.h"
#include "station/StationSettings.h"

#include <optional>

namespace quelvo::presenter {

// The other windows the main window opens.
class MainWindowDialogs {
public:
    virtual ~MainWindowDialogs() = default;

    // The settings dialog, run through the settings flow (RunSettingsFlow) with the calls the
    // presenter hands over: they decide what the window changes after OK, its repaint too.
    virtual void openSettings(const SettingsWindowCalls& calls) = 0;
    virtual void openAbout() = 0;
    virtual void showCalibrationPlot() = 0;
    // The program's language changed: a window kept between showings (the calibration plot) is
    // made again in it, at once and where it was when it is on the screen.
    virtual void showLanguage() = 0;
    // The generated maps of a station, from the start and after the station dialog.
    virtual void useStation(const station::StationSettings& station) = 0;
    // True when the station's place is known (turn to place needs it).
    virtual bool stationKnown() const = 0;

    // Dialogs that hand back a value; nothing when cancelled.
    virtual std::optional<net::NetworkSettings>
    chooseNetworkSettings(const net::NetworkSettings& current) = 0;
    // The secrets typed or made in it come back in the clear; the presenter keeps only hashes.
    virtual std::optional<WebSettingsChoice> chooseWebSettings(const web::WebSettings& current) = 0;
    virtual std::optional<bool> choosePrecise(bool precise,
                                              const control::LearnedMotion& learned) = 0;
    virtual std::optional<station::StationSettings> chooseStation() = 0;
    // The bearing to turn to, from the station's place toward a place the operator names.
    virtual std::optional<double> chooseBearingToPlace() = 0;
    virtual std::optional<PresetsValues> choosePresets(const PresetsValues& current) = 0;
    // Its Test button opens the rotator itself, on a worker; the dialog writes nothing.
    virtual std::optional<rotator::RotatorSettings>
    chooseRotatorSettings(const rotator::RotatorSettings& now) = 0;
};

} // namespace quelvo::presenter
