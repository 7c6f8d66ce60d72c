#include "sim/ControllerProtocol.h"

namespace quelvo::sim {

namespace {

MotorConfig ElevationOf(MotorConfig motor) {
    motor.minDegrees = 0.0;
    motor.maxDegrees = ControllerProtocol::elevationMaxDegrees;
    motor.startDegrees = 0.0;
    return motor;
}

} // namespace

ControllerProtocol::ControllerProtocol(const MotorConfig& azimuth, double deadBandDegrees)
    : azimuth_(azimuth, deadBandDegrees), elevation_(ElevationOf(azimuth), deadBandDegrees) {}

void ControllerProtocol::advance(std::chrono::duration<double> elapsed) {
    azimuth_.advance(elapsed);
    elevation_.advance(elapsed);
}

void ControllerProtocol::setStalled(bool stalled) {
    azimuth_.setStalled(stalled);
    elevation_.setStalled(stalled);
}

bool ControllerProtocol::isTurning() const {
    return azimuth_.isTurning() || elevation_.isTurning();
}

void ControllerProtocol::stopAll() {
    azimuth_.turn(Drive::stopped);
    elevation_.turn(Drive::stopped);
}

} // namespace quelvo::sim
