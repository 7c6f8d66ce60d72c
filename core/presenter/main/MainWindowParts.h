#pragma once
// The main window's parts that are no toolkit's, made and wired once for both shells: the
// warning of a profile that cannot be written, the maps generated around the station, the
// shell's other windows, the presenter, and the network servers it starts and stops (the
// rotctld server, the logging programs' UDP listeners and the web remote). A shell makes this with
// its view, its shell, its message sink, its timers, its dispatcher and its render function, then
// builds its controls, forwards their events to presenter() and draws what it is told.
// Every member runs on the window's thread.

#include "base/Dispatcher.h"
#include "control/ControlPorts.h"
#include "dialog/DialogView.h"
#include "net/rotctl/RotctlServer.h"
#include "net/udp/UdpRotorServer.h"
#include "presenter/main/MainWindowDialogs.h"
#include "presenter/main/MainWindowPresenter.h"
#include "presenter/main/MainWindowShell.h"
#include "presenter/main/RotctlServerPort.h"
#include "presenter/main/UdpServerPort.h"
#include "presenter/main/WebServerPort.h"
#include "presenter/map/StationMaps.h"
#include "profile/ProfileWriteWarning.h"
#include "web/WebRemoteServer.h"

#include <functional>
#include <memory>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::presenter {

class MainWindowParts final {
public:
    // The shell's other windows, made once the maps and the presenter exist; they call the
    // presenter back only later, from their own windows.
    using MakeDialogs = std::function<std::unique_ptr<MainWindowDialogs>(
        StationMaps& stationMaps, MainWindowPresenter& presenter)>;

    struct Ports {
        profile::Profile& profile;
        dialog::DialogView& view;
        MainWindowShell& shell;
        // The warnings, the profile's write warning among them.
        control::MessageSink& messages;
        control::TimerService& timers;
        // Carries the reader's, the servers' and the map queue's work to the window's thread.
        base::Dispatcher& dispatcher;
        // Draws a generated map with the shell's toolkit, on the map queue's worker.
        StationMaps::RenderFunction render;
        MakeDialogs makeDialogs;
    };

    // Nothing is read or opened until presenter().start(). makeDialogs is called here, once.
    explicit MainWindowParts(Ports ports);
    // Shuts the presenter down, while its servers still exist, when the shell has not; a
    // shell shuts it down itself while its window still answers (the placement is stored).
    ~MainWindowParts();
    MainWindowParts(const MainWindowParts&) = delete;
    MainWindowParts& operator=(const MainWindowParts&) = delete;

    MainWindowPresenter& presenter() { return presenter_; }
    StationMaps& stationMaps() { return stationMaps_; }
    MainWindowDialogs& dialogs() { return *dialogs_; }

private:
    // First: every write of the parts after it is watched, until the last of them has gone.
    profile::ProfileWriteWarning writeWarning_;
    // A map drawn in the background replaces the picture shown meanwhile, of another shape.
    StationMaps stationMaps_;
    std::unique_ptr<MainWindowDialogs> dialogs_;
    MainWindowPresenter presenter_;
    // After the presenter: the server ends its thread and drops the commands queued for the
    // window's thread before the presenter's rotator goes.
    net::RotctlServer rotctlServer_;
    RotctlServerPort serverPort_;
    // The same for the logging programs' UDP listeners.
    net::UdpRotorServer udpServer_;
    UdpServerPort udpPort_;
    // The same for the web remote, whose commands run on the window's thread.
    web::WebRemoteServer webServer_;
    WebServerPort webPort_;
};

} // namespace quelvo::presenter
