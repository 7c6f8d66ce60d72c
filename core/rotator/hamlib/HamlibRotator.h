#pragma once
// A Hamlib rotator model as the window drives it. The controller itself lives behind a
// ControllerLink on a worker thread; this class is what the window decides about it, on the
// window's thread with the window's timers: the position poll every [Read] period, L, R and
// Stop with the unit's reversal pause and nudge length, the go-to (the controller's own
// set-position where the model has one, else a turn watched until the bearing is reached), the
// stall time-out, and the reopening of a controller that failed, every reconnectInterval.
//
// The model's capabilities decide what it is offered: a model without position read-back has
// no poll, no go-to and no stall check; one without set-position is turned and stopped by us.
// Only bearing(), info() and limits() may be called on other threads.

#include "control/ControlPorts.h"
#include "control/MainState.h"
#include "link/ReaderEvents.h"
#include "rotator/Rotator.h"
#include "rotator/hamlib/ControllerLink.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace quelvo::profile {
class SettingsReader;
} // namespace quelvo::profile

namespace quelvo::rotator {

class HamlibRotator final : public Rotator {
public:
    using MakeLink = std::function<std::unique_ptr<ControllerLink>(ControllerLink::Events)>;

    // What the driver shows: the direction, V and R boxes, the status box after a go-to or a
    // stop of its own, a change of the link's state (for the title), and repaints.
    struct Views {
        std::function<void(std::string_view)> direction;
        std::function<void(std::string_view)> model;
        std::function<void(std::string_view)> state;
        std::function<void(std::string_view)> status;
        std::function<void()> linkChanged;
    };

    struct Ports {
        // The window's state: the driver keeps currentBearing and drawnBearing in it, which the
        // map's paint and the network servers read.
        control::MainState& state;
        control::TimerService& timers;
        control::MessageSink& messages;
        control::RepaintSink& repaint;
        const profile::SettingsReader& settings;
        Views views;
        MakeLink makeLink;
    };

    // A failed controller is opened again this often.
    static constexpr std::chrono::milliseconds reconnectInterval{2000};
    // A turn whose reported position moves by less than this in the stall time is stopped.
    static constexpr double stallMinimumDegrees = 2.0;
    // A set-position go-to within this of its target has arrived.
    static constexpr double arrivalDegrees = 2.0;

    // offset (degrees) is added to what the controller reports and taken off what is sent;
    // info is get_info's text.
    HamlibRotator(Ports ports, ControllerPlace place, double offset, std::string info);
    ~HamlibRotator() override;
    HamlibRotator(const HamlibRotator&) = delete;
    HamlibRotator& operator=(const HamlibRotator&) = delete;

    // Opens the controller and starts the poll and the reopening timer.
    void start();
    // Instead of start() when the settings name no controller it could open: shows why, and
    // turns nothing until other settings are given.
    void startUnusable(std::string_view error);
    // The poll at the [Read] period now in the profile.
    void restartPoll();
    // Stops the rotator, ends the timers and closes the controller. Once.
    void shutdown();
    // Ticks of the poll, nudge, stall, reconnect and heartbeat timers; false for the others.
    bool onTimer(control::TimerId id);

    link::LinkState linkState() const { return linkState_; }
    // The last failure's text while the link is not open; empty once it answers again.
    const std::string& fault() const { return fault_; }
    // What the controller is: "Yaesu GS-232B" once opened, else the model's number.
    std::string modelText() const;
    const ControllerPlace& place() const { return place_; }

    double bearing() const override { return bearing_.load(); }
    bool turning() const override { return motion_ != Motion::stopped; }
    int turnTo(double bearing) override;
    std::string goTo(double bearing) override;
    int stop() override;
    int park() override;
    int move(int direction) override;
    void nudge(int direction) override;
    // The program's info with the controller it drives: "Quelvo 0.1.0 Yaesu GS-232B".
    std::string info() const override { return info_ + " " + modelText(); }
    RotatorLimits limits() const override;

private:
    enum class Motion { stopped, turning, goingTo };

    void onOpened(const ControllerCaps& caps);
    void onPosition(double azimuth);
    void onFailed(const std::string& error);

    // Starts a turn, with the reversal pause when the rotator turns the other way now.
    bool turn(int direction);
    void sendStop();
    void armStallCheck();
    void onStallTick();
    void onPollTick();
    // The controller's azimuth for bearing within its limits.
    std::optional<double> controllerTarget(double bearing) const;
    void showStatus(std::string_view text);
    bool isOpen() const { return linkState_ == link::LinkState::open; }

    control::MainState& state_;
    control::TimerService& timers_;
    control::MessageSink& messages_;
    control::RepaintSink& repaint_;
    const profile::SettingsReader& settings_;
    Views views_;
    ControllerPlace place_;
    double offset_;
    std::string info_;

    link::LinkState linkState_ = link::LinkState::closed;
    std::string fault_;
    // Guards caps_, which limits() reads on the servers' threads.
    mutable std::mutex capsMutex_;
    std::optional<ControllerCaps> caps_;
    std::atomic<double> bearing_{0.0};
    // The controller's last reported azimuth, without the offset.
    std::optional<double> position_;
    Motion motion_ = Motion::stopped;
    int direction_ = 0;
    double target_ = 0.0;
    // Where the position was at the last stall check of the turn under way.
    std::optional<double> stallStart_;
    bool running_ = false;
    // Last: it posts its events to the members above until it has gone.
    std::unique_ptr<ControllerLink> link_;
};

} // namespace quelvo::rotator
