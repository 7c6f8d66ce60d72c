#include "rotator/UnitRotator.h"

#include "control/ControlPorts.h"
#include "control/MainState.h"
#include "control/RotationController.h"
#include "control/TurnToBearing.h"
#include "profile/ProfileKeys.h"
#include "profile/Settings.h"
#include "rotator/RotatorResult.h"
#include "station/ParkBearing.h"

namespace quelvo::rotator {

UnitRotator::UnitRotator(control::RotationController& controller, control::MainState& state,
                         const control::CommandSink& commands,
                         const profile::SettingsReader& settings, std::string info,
                         std::function<void(const std::string&)> showStatus)
    : controller_(controller), state_(state), commands_(commands), settings_(settings),
      info_(std::move(info)), showStatus_(std::move(showStatus)) {}

double UnitRotator::bearing() const {
    return state_.currentBearing.load();
}

bool UnitRotator::turning() const {
    return state_.motionState != control::stopped;
}

int UnitRotator::turnTo(double bearing) {
    // No usable candidate: the controller stopped instead of turning there.
    if (goTo(bearing).empty()) {
        return rprtInvalidArgument;
    }
    return resultOfCommand();
}

std::string UnitRotator::goTo(double bearing) {
    std::string status = control::TurnToBearing(bearing, controller_, state_, settings_);
    if (showStatus_) {
        showStatus_(status);
    }
    return status;
}

int UnitRotator::stop() {
    controller_.OnStop();
    return resultOfCommand();
}

int UnitRotator::park() {
    const auto bearing = station::ReadParkBearing(settings_);
    if (!bearing) {
        return rprtNotAvailable;
    }
    return turnTo(*bearing);
}

int UnitRotator::move(int direction) {
    if (direction == moveLeft) {
        controller_.OnLeft();
    } else if (direction == moveRight) {
        controller_.OnRight();
    } else {
        return rprtInvalidArgument;
    }
    return resultOfCommand();
}

void UnitRotator::nudge(int direction) {
    if (direction == moveLeft) {
        controller_.OnNudgeLeft();
    } else if (direction == moveRight) {
        controller_.OnNudgeRight();
    }
}

int UnitRotator::resultOfCommand() const {
    // Without a port the window sends nothing; the client is told so instead of "done".
    return commands_.portIsOpen() ? rprtOk : rprtIoError;
}

} // namespace quelvo::rotator
