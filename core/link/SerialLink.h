#pragma once
// The serial link to the interface unit: the port named by the COM port number, its line
// settings, the reader thread that turns reply lines into the window's state, the commands
// written from the window's thread, and reopening a port that hung up. While a turn is
// commanded, the reader stops the rotator when the window's thread no longer answers.
//
// All members are called on the window's thread. ReaderEvents are called from the reader.

#include "control/ControlPorts.h"
#include "link/PortTable.h"
#include "link/ReaderEvents.h"
#include "link/SerialPort.h"
#include "link/WindowWatchdog.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::control {
struct MainState;
} // namespace quelvo::control

namespace quelvo::link {
class ReaderThread;

class SerialLink final : public control::CommandSink {
public:
    // The owner calls onReconnectTimer() at this period (a timer of its own, running always).
    static constexpr std::chrono::seconds reconnectInterval{2};
    // A command that cannot be written within this time is dropped.
    static constexpr std::chrono::milliseconds commandWriteTimeout{210};

    SerialLink(profile::Profile& profile, control::MainState& state, ReaderEvents& events,
               control::MessageSink& messages, SystemRoots roots = {},
               WindowWatchdog::Now now = WindowWatchdog::Clock::now);
    ~SerialLink() override; // closes
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    // Closes any open port, opens "COM<comPortNumber + 1>" and starts its reader. A refusal
    // shows "COMポートが開けませんでした" with the reason as detail and leaves no port open.
    void OpenConfiguredPort(int comPortNumber);

    // True while a port is open and has not hung up.
    bool portIsOpen() const override;
    // Writes the letter and a line feed; gives up after commandWriteTimeout.
    void SendCommand(char letter) override;

    // Stops the reader, lets the driver send what it holds (at most drainLimit) and closes
    // the port; no reconnecting afterwards.
    void close();
    LinkState state() const { return state_.load(); }

    // Drives reconnection: while disconnected, tries once, quietly, to reopen the port that
    // hung up; once it is back the link goes on as freshly opened and sends "A\n" first
    // (motionState becomes stopped).
    // Does nothing in the other states.
    void onReconnectTimer();

    // The window thread's heartbeat: the owner calls it every
    // WindowWatchdog::heartbeatInterval (a timer of its own, running always).
    void windowAnswered() { watchdog_.answer(); }

    // Opens portName on this device instead of its [Ports] entry, without touching the
    // profile (the --simulate option points the configured port at the simulator).
    void setDeviceOverride(const std::string& portName, const std::filesystem::path& device);

private:
    bool openPort(const std::string& portName, bool quiet);
    void closePort();
    // Any thread holding the port open: the command and its line feed, within
    // commandWriteTimeout.
    bool writeCommand(char letter);
    void onHangUp();
    bool onWatch();
    void setState(LinkState state);

    profile::Profile& profile_;
    control::MainState& mainState_;
    ReaderEvents& events_;
    control::MessageSink& messages_;
    SystemRoots roots_;
    std::map<std::string, std::filesystem::path> overrides_;

    WindowWatchdog watchdog_;
    PortHandle port_ = noPort;
    std::string openPortName_;
    std::unique_ptr<ReaderThread> reader_;
    std::atomic<LinkState> state_{LinkState::closed};
};

} // namespace quelvo::link
