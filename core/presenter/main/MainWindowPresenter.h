#pragma once
// The main window's behaviour (dialog 102) without a toolkit: the start-up and shutdown order,
// what each button, key, timer, click and menu entry does, the map selection, the title and
// the captions, and what the map view draws. It owns the controller parts; a shell builds the
// controls from dialog::mainDialog, forwards events here and implements the view,
// MainWindowShell and MainWindowDialogs. Every member runs on the window's thread.

#include "base/Dispatcher.h"
#include "control/ControlPorts.h"
#include "control/MainState.h"
#include "control/PollSchedule.h"
#include "control/PreciseGoTo.h"
#include "control/RotationController.h"
#include "dialog/DialogView.h"
#include "link/ReaderEventsBridge.h"
#include "link/SerialLink.h"
#include "presenter/main/BodyTracker.h"
#include "presenter/main/MainWindowDialogs.h"
#include "presenter/main/MainWindowMenu.h"
#include "presenter/main/MainWindowShell.h"
#include "presenter/main/NetworkServer.h"
#include "presenter/main/UdpListeners.h"
#include "presenter/main/WebCommands.h"
#include "presenter/main/WebServer.h"
#include "presenter/map/MapPaint.h"
#include "presenter/settings/AcceptSettings.h"
#include "presenter/settings/SecretHasher.h"
#include "rotator/NotifyingRotator.h"
#include "rotator/RotatorSettings.h"
#include "rotator/RotatorSwitch.h"
#include "rotator/SteppingRotator.h"
#include "rotator/UnitRotator.h"
#include "rotator/hamlib/HamlibRotator.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::presenter {

class StationMaps;

class MainWindowPresenter final : private control::RepaintSink {
public:
    struct Ports {
        profile::Profile& profile;
        dialog::DialogView& view;
        MainWindowShell& shell;
        MainWindowDialogs& dialogs;
        control::MessageSink& messages;
        control::TimerService& timers;
        // Carries the reader thread's events to the window's thread.
        base::Dispatcher& dispatcher;
        // Where the HELP button looks for its file.
        std::filesystem::path executable;
    };

    enum class Key { escape, enter };

    explicit MainWindowPresenter(Ports ports);
    // Shuts down when the window has not.
    ~MainWindowPresenter() override;
    MainWindowPresenter(const MainWindowPresenter&) = delete;
    MainWindowPresenter& operator=(const MainWindowPresenter&) = delete;

    // The server the network clients come through; started at start-up and after the network
    // settings change. Set before start(); the server must go before the presenter.
    void setNetworkServer(NetworkServer* server) { server_ = server; }
    // The logging programs' listeners, started and stopped with the server; the same rules.
    void setUdpListeners(UdpListeners* listeners) { udp_ = listeners; }
    // The web remote's server, started at start-up and after its settings change; the same
    // rules.
    void setWebServer(WebServer* server) { web_ = server; }
    // The maps generated around the station, which the map view shows before the picture
    // files; none (the default): the files alone. Set before start(); they must outlive the
    // presenter's paints.
    void setStationMaps(StationMaps* maps) { maps_ = maps; }
    // Makes the worker of a Hamlib rotator when [Rotator] driver is hamlib; set before start().
    // Without it only the interface unit is driven.
    void setControllerLinkFactory(rotator::HamlibRotator::MakeLink makeLink) {
        makeControllerLink_ = std::move(makeLink);
    }
    // The time the Sun and the Moon are followed at; the system's clock unless a test sets one.
    void setClock(BodyTracker::Clock clock) { clock_ = std::move(clock); }
    // How the web remote's password and API key are hashed; scrypt at its full cost unless a
    // test sets a cheaper one. Set before the web settings dialog is first accepted.
    void setSecretHash(SecretHasher::Hash hash) { secretHasher_.setHash(std::move(hash)); }
    // Opens portName on device instead of its [Ports] entry; call before start().
    void setDeviceOverride(const std::string& portName, const std::filesystem::path& device);

    // Creation and initialisation: places and shows the window, starts the poll, opens the
    // configured port, loads the compensation equation and starts the server.
    void start();
    // The window closes: stops the rotator, stores the placement, ends the timers, the server
    // and the port. Once; later calls do nothing.
    void shutdown();
    bool running() const { return running_; }

    void onButton(int id);
    // True when the key was taken (neither key ever ends the window or presses a button).
    bool onKey(Key key);
    void onTimer(control::TimerId id);
    // A left click in the client area: on the drawn map, a go-to toward its bearing, and the
    // status text it shows; empty elsewhere.
    std::string onClick(PixelPoint point);
    // The map selector's button index (0..2) was clicked.
    void onMapSelected(int index);
    // The context menu's entries, with the presets of the profile now.
    std::vector<MenuItem> menu() const;
    // An entry was chosen; preset says which for MenuId::preset.
    void onMenu(MenuId id, int preset = 0);
    // The antenna follows body from now on, as its menu entry does (--track); refused with the
    // warning while the station's place is not known.
    void trackBody(astro::Body body);
    // The client area changed size, or a picture of another shape is ready: the next paint
    // erases.
    void onMapAreaChanged();
    void onNetworkClients(int count);
    // The number of web pages watching.
    void onWebWatchers(int count);
    // The web remote's settings were written: serve with them from now on.
    void restartWebServer();
    // A generated map could not be made; the map file shows instead.
    void onGeneratedMapFailed(std::string_view detail);

    // What the paint draws its picture from in a client area of this size: the map generated
    // for the selected entry once it is drawn, else the entry's picture file. Asked once a
    // paint, before paint(); it also tells the station maps which map the pointer is over.
    MapSource mapSource(PixelSize client);
    // What the paint draws in a client area for a picture of the given natural size (nothing:
    // none); records the drawn size for clicks and ends the erase once a picture is drawn.
    MapPaint paint(PixelSize client, std::optional<PixelSize> picture);
    // The map file for the paint when no generated map shows.
    std::string mapFileName() const { return MapFileName(state_.mapIndex); }

    // What the settings flow calls back, handed to the settings dialog when it opens: the
    // hooks below, and after OK the repaint that erases (the window's own values may have
    // changed what is drawn where).
    SettingsWindowCalls settingsWindowCalls();

    // The settings dialog's calls back, in the order the dialog decides.
    void showMapSelection();
    void takeMapSelection();
    void reopenPort();
    void restartPoll();
    void applyMapCaptions();

    control::MainState& state() { return state_; }
    link::SerialLink& link() { return link_; }
    // The driver in use, as every command source sees it, with the steps of a stream of
    // go-tos in front of it; the same object whichever driver it is. Any command through it
    // ends the following of the Sun or the Moon.
    rotator::Rotator& rotator() { return commands_; }
    // What the web page's commands do, on the same rotator.
    web::RemoteCommands& webCommands() { return webCommands_; }
    // The Hamlib driver while it drives, else nothing.
    rotator::HamlibRotator* hamlibRotator() { return hamlib_.get(); }
    bool eraseBackground() const { return eraseBackground_; }
    const std::string& vLineText() const { return vLineText_; }
    const std::string& rLineText() const { return rLineText_; }
    const std::string& title() const { return title_; }

private:
    void requestRepaint(bool eraseBackground) override;

    void setMapSelector(int index);
    int mapSelectorIndex() const;
    void showLinkState();
    // Starts and stops the driver of the [Rotator] settings: the interface unit's link, poll and
    // watchdog, or the Hamlib rotator.
    void startDriver(const rotator::RotatorSettings& settings);
    void stopDriver();
    // The stop of a closing window or of a driver being changed.
    void stopRotator();
    // The rotator dialog's values were written: the servers pause while the driver changes.
    void useRotatorSettings();
    void showStatus(std::string_view text);
    void startNetworkServer();
    void startWebServer();
    void readWebPresets();
    // What the window shows, for the web pages watching.
    void showRemoteState();
    // The map shown, for the web page to draw.
    web::MapDrawing webMapDrawing() const;
    void openHelp();
    void editNetworkSettings();
    // The values are stored at once; a new password or API key once hashed (on a worker),
    // and the web remote restarts then.
    void editWebSettings();
    void editRotatorSettings();
    void editPrecise();
    void editStation();
    // The menu's grey line entry: on or off for the map shown, kept in the profile.
    void switchGreyLine();
    void turnToPlace();
    void park();
    void turnToPreset(int index);
    void editPresets();
    // The entry of the body followed ends the following; the other's starts it.
    void toggleTracking(astro::Body body);
    void endTracking();
    // From now on every text in language, the open main window's at once; kept in the profile.
    void useLanguage(text::Language language);

    profile::Profile& profile_;
    dialog::DialogView& view_;
    MainWindowShell& shell_;
    MainWindowDialogs& dialogs_;
    control::MessageSink& messages_;
    control::TimerService& timers_;
    std::filesystem::path executable_;
    NetworkServer* server_ = nullptr;
    UdpListeners* udp_ = nullptr;
    WebServer* web_ = nullptr;
    StationMaps* maps_ = nullptr;

    control::MainState state_;
    bool eraseBackground_ = false;
    bool running_ = false;
    std::string vLineText_;
    std::string rLineText_;
    std::string title_;
    int networkClients_ = 0;
    UdpListening udpListening_;
    // The number of pages watching while the web remote serves.
    std::optional<int> webWatchers_;
    // What the web pages show beside the bearing, read when the server starts and after the
    // presets change.
    std::vector<web::RemotePreset> webPresets_;
    bool webPark_ = false;
    std::optional<std::pair<std::string, std::filesystem::path>> deviceOverride_;

    link::ReaderEventsBridge readerEvents_;
    // Declared after the bridge: the link stops its reader before the bridge goes.
    link::SerialLink link_;
    control::RotationController controller_;
    control::PollSchedule poll_;
    // Observes the controller from here on; it stops a go-to itself when [Goto] precise is 1.
    control::PreciseGoTo preciseGoTo_;
    // Network clients drive the same controller as the buttons and the map.
    rotator::UnitRotator unitRotator_;
    rotator::HamlibRotator::MakeLink makeControllerLink_;
    std::unique_ptr<rotator::HamlibRotator> hamlib_;
    rotator::RotatorSwitch rotator_{unitRotator_};
    // What the window and the servers turn: every command but a stream's go-tos goes through
    // as it is, and ends the stream.
    rotator::SteppingRotator stepping_;
    // What every command source but the tracker turns.
    rotator::NotifyingRotator commands_{stepping_, [this] { endTracking(); }};
    WebCommands webCommands_{commands_, profile_, [this] { return webMapDrawing(); }};
    BodyTracker::Clock clock_ = [] { return std::chrono::system_clock::now(); };
    BodyTracker tracker_;
    // Last: it hands the hashes still being made over as it goes, into the profile.
    SecretHasher secretHasher_;
};

} // namespace quelvo::presenter
