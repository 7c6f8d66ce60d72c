#include "rotator/hamlib/HamlibRotator.h"

#include "base/Log.h"
#include "control/PollSchedule.h"
#include "control/TimerIntervals.h"
#include "link/ReplyLine.h"
#include "link/WindowWatchdog.h"
#include "model/Bearing.h"
#include "model/NumberText.h"
#include "profile/ProfileKeys.h"
#include "rotator/RotatorLog.h"
#include "station/ParkBearing.h"
#include "text/TextFormat.h"
#include "text/Texts.h"

#include <cmath>

namespace quelvo::rotator {

namespace {

constexpr double fullTurn = model::fullTurn;

int Rounded(double degrees) {
    return static_cast<int>(std::lround(degrees));
}

} // namespace

HamlibRotator::HamlibRotator(Ports ports, ControllerPlace place, double offset, std::string info)
    : state_(ports.state), timers_(ports.timers), messages_(ports.messages),
      repaint_(ports.repaint), settings_(ports.settings), views_(std::move(ports.views)),
      place_(std::move(place)), offset_(offset), info_(std::move(info)),
      link_(ports.makeLink({
          [this](const ControllerCaps& caps) { onOpened(caps); },
          [this](double azimuth) { onPosition(azimuth); },
          [this](const std::string& error) { onFailed(error); },
      })) {}

HamlibRotator::~HamlibRotator() {
    shutdown();
}

void HamlibRotator::start() {
    running_ = true;
    link_->open(place_);
    views_.model(modelText());
    restartPoll();
    timers_.setTimer(control::TimerId::reconnect, reconnectInterval);
    timers_.setTimer(control::TimerId::heartbeat, link::WindowWatchdog::heartbeatInterval);
}

void HamlibRotator::startUnusable(std::string_view error) {
    base::log::Warning(rotatorLog) << "no controller to open: " << error;
    fault_ = error;
    views_.model(modelText());
    views_.state(error);
    views_.linkChanged();
}

void HamlibRotator::restartPoll() {
    control::StartTimerOrWarn(timers_, messages_, control::TimerId::poll,
                              control::IntervalFromProfile(settings_, profile::keys::pollPeriod,
                                                           control::pollPeriodUnit));
}

void HamlibRotator::shutdown() {
    if (!running_) {
        return;
    }
    running_ = false;
    for (const auto id : {control::TimerId::poll, control::TimerId::nudge, control::TimerId::stall,
                          control::TimerId::reconnect}) {
        timers_.killTimer(id);
    }
    motion_ = Motion::stopped;
    // The worker sends the stop before it closes, whether or not the controller was open.
    link_->close();
    linkState_ = link::LinkState::closed;
}

bool HamlibRotator::onTimer(control::TimerId id) {
    switch (id) {
    case control::TimerId::poll:
        onPollTick();
        return true;
    case control::TimerId::nudge:
        timers_.killTimer(id);
        stop();
        return true;
    case control::TimerId::stall:
        onStallTick();
        return true;
    case control::TimerId::heartbeat:
        link_->windowAnswered();
        return true;
    case control::TimerId::reconnect:
        if (running_ && linkState_ == link::LinkState::disconnected) {
            base::log::Info(rotatorLog) << "reopening " << modelText();
            link_->open(place_);
        }
        return true;
    default:
        return false;
    }
}

std::string HamlibRotator::goTo(double bearing) {
    std::string status;
    if (!isOpen()) {
        status = std::string(text::Text(text::TextId::rotatorNotOpen));
    } else if (!caps_->canReadPosition) {
        status = std::string(text::Text(text::TextId::rotatorCannotGoTo));
    } else if (const auto target = controllerTarget(bearing); !target) {
        status = text::FormatText(text::TextId::rotatorOutOfRange, Rounded(bearing));
    } else if (caps_->canSetPosition) {
        target_ = *target;
        motion_ = Motion::goingTo;
        // The way the controller turns, so that a turn the other way after it pauses first.
        direction_ = *target >= position_.value_or(*target) ? moveRight : moveLeft;
        link_->setPosition(*target);
        armStallCheck();
        status = text::FormatText(text::TextId::rotatorGoToStatus, Rounded(bearing));
    } else if (position_ && caps_->canMove) {
        // Turned by us and stopped when a reading reaches the target.
        const int direction = *target > *position_ ? moveRight : moveLeft;
        if (turn(direction)) {
            motion_ = Motion::goingTo;
            target_ = *target;
        }
        status = text::FormatText(text::TextId::rotatorGoToStatus, Rounded(bearing));
    } else {
        status = std::string(text::Text(text::TextId::rotatorCannotGoTo));
    }
    showStatus(status);
    return status;
}

int HamlibRotator::turnTo(double bearing) {
    goTo(bearing);
    if (!isOpen()) {
        return rprtIoError;
    }
    return motion_ == Motion::goingTo ? rprtOk : rprtInvalidArgument;
}

int HamlibRotator::stop() {
    if (!isOpen()) {
        return rprtIoError;
    }
    sendStop();
    return rprtOk;
}

int HamlibRotator::park() {
    const auto bearing = station::ReadParkBearing(settings_);
    if (!bearing) {
        return rprtNotAvailable;
    }
    return turnTo(*bearing);
}

int HamlibRotator::move(int direction) {
    if (direction != moveLeft && direction != moveRight) {
        return rprtInvalidArgument;
    }
    if (!isOpen()) {
        return rprtIoError;
    }
    return turn(direction) ? rprtOk : rprtNotAvailable;
}

void HamlibRotator::nudge(int direction) {
    if (move(direction) == rprtOk) {
        control::StartTimerOrWarn(timers_, messages_, control::TimerId::nudge,
                                  control::IntervalFromProfile(settings_, profile::keys::nudgeTime,
                                                               control::nudgeTimeUnit));
    }
}

RotatorLimits HamlibRotator::limits() const {
    RotatorLimits limits;
    limits.model = place_.model;
    const std::lock_guard lock(capsMutex_);
    if (caps_) {
        limits.minAzimuth = caps_->minAzimuth + offset_;
        limits.maxAzimuth = caps_->maxAzimuth + offset_;
    }
    return limits;
}

std::string HamlibRotator::modelText() const {
    const std::lock_guard lock(capsMutex_);
    if (caps_ && !caps_->modelName.empty()) {
        return caps_->maker.empty() ? caps_->modelName : caps_->maker + " " + caps_->modelName;
    }
    return text::FormatText(text::TextId::rotatorModelNumber, place_.model);
}

void HamlibRotator::onOpened(const ControllerCaps& caps) {
    {
        const std::lock_guard lock(capsMutex_);
        caps_ = caps;
    }
    linkState_ = link::LinkState::open;
    fault_.clear();
    motion_ = Motion::stopped;
    base::log::Info(rotatorLog) << "opened " << modelText() << " on " << place_.path;
    views_.model(modelText());
    views_.state(text::Text(text::TextId::linkOpen));
    if (!caps.canReadPosition) {
        views_.status(text::Text(text::TextId::rotatorCannotGoTo));
    } else if (!caps.canMove) {
        views_.status(text::Text(text::TextId::rotatorCannotTurn));
    }
    views_.linkChanged();
}

void HamlibRotator::onPosition(double azimuth) {
    position_ = azimuth;
    if (motion_ != Motion::stopped && !stallStart_) {
        // A turn commanded before the first reading is measured from that reading.
        stallStart_ = azimuth;
    }
    const double bearing = model::WrappedBearing(azimuth + offset_);
    bearing_ = bearing;
    state_.currentBearing = Rounded(bearing) % model::fullTurn;
    link::DirectionBuffer buffer;
    views_.direction(std::string(
        link::FormatDirectionText(state_.currentBearing, model::FixedText(azimuth, 1), buffer)));

    if (motion_ == Motion::goingTo) {
        const double remaining = direction_ == moveLeft ? azimuth - target_ : target_ - azimuth;
        const bool ownTurn = !caps_->canSetPosition;
        if (ownTurn && remaining < arrivalDegrees) {
            sendStop();
        } else if (!ownTurn && std::abs(target_ - azimuth) < arrivalDegrees) {
            // The controller stops there on its own.
            motion_ = Motion::stopped;
            timers_.killTimer(control::TimerId::stall);
        }
    }
    const int shown = state_.currentBearing.load();
    if (std::abs(shown - state_.drawnBearing) >= control::repaintMinimumBearingChange) {
        repaint_.requestRepaint(false);
        state_.drawnBearing = shown;
    }
}

void HamlibRotator::onFailed(const std::string& error) {
    base::log::Warning(rotatorLog) << modelText() << " on " << place_.path << ": " << error;
    fault_ = error;
    linkState_ = running_ ? link::LinkState::disconnected : link::LinkState::closed;
    motion_ = Motion::stopped;
    timers_.killTimer(control::TimerId::stall);
    timers_.killTimer(control::TimerId::nudge);
    views_.state(error);
    views_.linkChanged();
}

bool HamlibRotator::turn(int direction) {
    if (!caps_->canMove) {
        showStatus(text::Text(text::TextId::rotatorCannotTurn));
        return false;
    }
    std::chrono::milliseconds delay{0};
    if (motion_ != Motion::stopped && direction_ != direction) {
        link_->stop();
        delay = control::reversalPause;
    }
    link_->move(direction, delay);
    motion_ = Motion::turning;
    direction_ = direction;
    armStallCheck();
    return true;
}

void HamlibRotator::sendStop() {
    link_->stop();
    motion_ = Motion::stopped;
    timers_.killTimer(control::TimerId::stall);
}

void HamlibRotator::armStallCheck() {
    // Without read-back nothing tells whether it moves.
    if (!caps_->canReadPosition) {
        return;
    }
    stallStart_ = position_;
    control::StartTimerOrWarn(timers_, messages_, control::TimerId::stall,
                              control::IntervalFromProfile(settings_, profile::keys::stallTimeout,
                                                           control::stallTimeoutUnit));
}

void HamlibRotator::onStallTick() {
    if (motion_ == Motion::stopped) {
        timers_.killTimer(control::TimerId::stall);
        return;
    }
    // Checked again over each stall time for as long as the turn lasts.
    const bool moved =
        position_ && stallStart_ && std::abs(*position_ - *stallStart_) >= stallMinimumDegrees;
    if (moved) {
        stallStart_ = position_;
        return;
    }
    base::log::Warning(rotatorLog) << modelText() << " did not move in the stall time; stopped";
    sendStop();
    showStatus(text::Text(text::TextId::rotatorStalled));
}

void HamlibRotator::onPollTick() {
    if (isOpen() && caps_->canReadPosition) {
        link_->readPosition();
    }
}

std::optional<double> HamlibRotator::controllerTarget(double bearing) const {
    // 0..360 as logging programs send it: Hamlib's limits (-180..450 for most models) say what
    // its backends take, not where the mast can turn, so the controller picks its own way.
    const double wanted = model::WrappedBearing(bearing - offset_);
    if (wanted >= caps_->minAzimuth && wanted <= caps_->maxAzimuth) {
        return wanted;
    }
    // A controller counted from south (-180..180) takes the bearing a turn lower.
    for (const double candidate : {wanted - fullTurn, wanted + fullTurn}) {
        if (candidate >= caps_->minAzimuth && candidate <= caps_->maxAzimuth) {
            return candidate;
        }
    }
    return std::nullopt;
}

void HamlibRotator::showStatus(std::string_view text) {
    views_.status(text);
}

} // namespace quelvo::rotator
