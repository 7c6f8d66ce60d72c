/*
 * Opens, writes to, reopens and closes one serial port, and reports changes of link state through
 * events_. The window's thread opens, closes and sends; the reader thread calls back through
 * onHangUp and onWatch. Both share port_, the watchdog and the atomic state_. The handle stays
 * valid for the reader because closePort ends the reader before it touches the port. A hang-up
 * only changes the state: the dead handle stays in port_ until the reconnect timer or a close
 * releases it.
 */
#include "link/SerialLink.h"

#include "control/MainState.h"
#include "control/UnitCommands.h"
#include "link/EmergencyStop.h"
#include "link/LinkLog.h"
#include "link/ReaderThread.h"
#include "link/SerialPort.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "text/Texts.h"

namespace quelvo::link {

SerialLink::SerialLink(profile::Profile& profile, control::MainState& state, ReaderEvents& events,
                       control::MessageSink& messages, SystemRoots roots, WindowWatchdog::Now now)
    : profile_(profile), mainState_(state), events_(events), messages_(messages),
      roots_(std::move(roots)), watchdog_(std::move(now)) {}

// The reader must end while the members it uses still exist. An open link also reports closed from
// here, so events_ must outlive this object.
SerialLink::~SerialLink() {
    close();
}

void SerialLink::OpenConfiguredPort(int comPortNumber) {
    closePort();
    // Widened before the addition so that the largest int does not overflow; 0 gives port number
    // 1. closePort leaves the state alone, so replacing an open port by another reports no change
    // unless the new open fails.
    if (!openPort(PortName(static_cast<long long>(comPortNumber) + 1), false)) {
        setState(LinkState::closed);
    }
}

bool SerialLink::portIsOpen() const {
    return state_.load() == LinkState::open;
}

void SerialLink::SendCommand(char letter) {
    if (!portIsOpen()) {
        return;
    }
    // The watchdog hears of a command only after it was written: a dropped stop leaves the turn
    // under watch.
    if (writeCommand(letter)) {
        base::log::Debug(linkLog) << "sent " << letter;
        if (letter == control::turnRightCommand || letter == control::turnLeftCommand ||
            letter == control::stopCommand) {
            const bool turning = letter != control::stopCommand;
            watchdog_.turnCommanded(turning);
            if (turning) {
                // The reader sleeps while nothing turns: its watch starts now.
                reader_->watch();
            }
        } else {
            // Other letters change no motion, but sending one shows that the window's thread is
            // alive, just as its heartbeat does.
            watchdog_.answer();
        }
    } else {
        base::log::Debug(linkLog) << "dropped " << letter << ": the port did not take it in time";
    }
}

bool SerialLink::writeCommand(char letter) {
    // Output left suspended would make the write wait out its whole deadline, a stop included.
    ResumeOutput(port_);
    const auto command = control::CommandBytes(letter);
    return WriteWithDeadline(port_, {command.data(), command.size()}, commandWriteTimeout);
}

void SerialLink::close() {
    closePort();
    setState(LinkState::closed);
}

void SerialLink::onReconnectTimer() {
    if (state_.load() != LinkState::disconnected) {
        return;
    }
    const std::string portName = openPortName_;
    // The old handle must go first, as its exclusive hold could refuse the new open. The state
    // stays disconnected, so a failed try is repeated at the next tick.
    closePort();
    if (openPort(portName, true)) {
        // The rotator may have been left turning: start from a known stop.
        base::log::Info(linkLog) << portName << " is back";
        // Works only because openPort has already set the state to open; SendCommand ignores
        // letters in other states.
        SendCommand(control::stopCommand);
        mainState_.motionState = control::stopped;
    }
}

void SerialLink::setDeviceOverride(const std::string& portName,
                                   const std::filesystem::path& device) {
    overrides_[portName] = device;
}

// The caller must have closed the previous port, since port_ is overwritten here. On failure no
// port stays open and the state is back at its earlier value; quiet sends the reason to the debug
// log alone instead of showing it.
bool SerialLink::openPort(const std::string& portName, bool quiet) {
    std::filesystem::path device;
    OpenResult result;
    // An override skips the port list altogether, so its name needs no entry there.
    if (const auto override = overrides_.find(portName); override != overrides_.end()) {
        device = override->second;
    } else {
        // The list is built first: it numbers a new adapter.
        const bool present = PortIsPresent(profile_, roots_, portName);
        if (const auto listed = PortDevice(profile_, portName)) {
            device = *listed;
            result.failure = present ? OpenFailure::none : OpenFailure::deviceMissing;
        } else {
            result.failure = OpenFailure::notInPortList;
        }
    }
    if (result.failure == OpenFailure::none) {
        result = OpenAndConfigurePort(device);
    }
    if (result.failure == OpenFailure::none) {
        port_ = result.port;
        // Kept for the case that the reader does not start: during a reconnect this is
        // disconnected, and going back to it keeps the timer trying.
        openPortName_ = portName;
        // Open before the reader starts, so that a hang-up it sees at once is not lost.
        const LinkState previous = state_.load();
        setState(LinkState::open);
        int error = 0;
        reader_ = ReaderThread::start(
            port_, profile_.readInt(profile::keys::degreeSelector), mainState_, events_,
            [this] { onHangUp(); }, [this] { return onWatch(); }, error);
        if (reader_) {
            PublishOpenPort(port_);
            return true;
        }
        // From here port_ owns the handle, so closePort releases it and the result carries only
        // the error.
        result = {noPort, OpenFailure::otherError, error};
        closePort();
        setState(previous);
    }
    const std::string detail = OpenFailureDetail(portName, device, result.failure, result.error);
    if (quiet) {
        base::log::Debug(linkLog) << detail;
    } else {
        base::log::Warning(linkLog) << detail;
        messages_.showWarningWithDetail(text::Text(text::TextId::portOpenFailed), detail);
    }
    return false;
}

void SerialLink::closePort() {
    // The reader ends before its port is closed or replaced.
    reader_.reset();
    // Withdrawn while the handle is still open, so that the published value does not outlive it.
    WithdrawOpenPort(port_);
    if (port_ != noPort && !DrainOutput(port_, drainLimit)) {
        base::log::Warning(linkLog) << openPortName_ << " did not send its last bytes in time";
    }
    ClosePort(port_);
    port_ = noPort;
}

void SerialLink::onHangUp() {
    // Only an open link can become disconnected. A repeated hang-up, or one after the state has
    // moved on, changes and reports nothing. The port's name can be read here because it is set
    // before the reader starts and replaced only after that reader has ended.
    LinkState expected = LinkState::open;
    if (state_.compare_exchange_strong(expected, LinkState::disconnected)) {
        base::log::Warning(linkLog) << openPortName_ << " hung up; reopening it every few seconds";
        events_.linkStateChanged(LinkState::disconnected);
    }
}

// Reader thread. The window's thread cannot stop the turn: write the stop from here.
bool SerialLink::onWatch() {
    // While the window still answers, the result says whether a turn is left to watch.
    if (!watchdog_.shouldStop()) {
        return watchdog_.turning();
    }
    const bool sent = writeCommand(control::stopCommand);
    base::log::Warning(linkLog) << "the window has not answered for "
                                << WindowWatchdog::answerLimit.count() << " s while turning; "
                                << (sent ? "stopped the rotator" : "the stop could not be written");
    return false;
}

void SerialLink::setState(LinkState state) {
    // The exchange yields the old value, so setting the same state twice reports once. This event
    // comes on the window's thread, the one in onHangUp on the reader's.
    if (state_.exchange(state) != state) {
        events_.linkStateChanged(state);
    }
}

} // namespace quelvo::link
