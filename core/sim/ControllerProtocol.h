#pragma once
// What the commercial controllers share (Gs232Protocol, Rot2ProgProtocol): an azimuth and an
// elevation axis, each with the controller's go-to. A controller is powered on its own, so
// its adapter unplugged leaves it doing what it was doing: a turn runs on to its end.

#include "sim/ControllerAxis.h"
#include "sim/DeviceProtocol.h"

namespace quelvo::sim {

class ControllerProtocol : public DeviceProtocol {
public:
    // Elevation turns from the horizon over the zenith to the other horizon.
    static constexpr double elevationMaxDegrees = 180.0;

    void advance(std::chrono::duration<double> elapsed) override;
    void linkLost() override {}
    void setStalled(bool stalled) override;
    const MotorModel& azimuth() const override { return azimuth_.motor(); }
    double elevationDegrees() const override { return elevation_.positionDegrees(); }
    bool isTurning() const override;

    // For the protocols and their tests.
    ControllerAxis& azimuthAxis() { return azimuth_; }
    ControllerAxis& elevationAxis() { return elevation_; }
    // Both axes stop.
    void stopAll();

protected:
    // The azimuth motor as configured; the elevation's turns as fast and coasts as long, from
    // 0 (where it starts) to elevationMaxDegrees.
    ControllerProtocol(const MotorConfig& azimuth, double deadBandDegrees);

private:
    ControllerAxis azimuth_;
    ControllerAxis elevation_;
};

} // namespace quelvo::sim
