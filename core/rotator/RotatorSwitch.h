#pragma once
// The rotator the network servers are given once, forwarding to whichever driver turns the
// antenna now. The driver is changed only on the window's thread while no server runs, so the
// servers' threads never see it change under them.

#include "rotator/Rotator.h"

namespace quelvo::rotator {

class RotatorSwitch final : public Rotator {
public:
    explicit RotatorSwitch(Rotator& driver) : driver_(&driver) {}

    void use(Rotator& driver) { driver_ = &driver; }
    Rotator& driver() const { return *driver_; }

    double bearing() const override { return driver_->bearing(); }
    bool turning() const override { return driver_->turning(); }
    int turnTo(double bearing) override { return driver_->turnTo(bearing); }
    std::string goTo(double bearing) override { return driver_->goTo(bearing); }
    int stop() override { return driver_->stop(); }
    int park() override { return driver_->park(); }
    int move(int direction) override { return driver_->move(direction); }
    void nudge(int direction) override { driver_->nudge(direction); }
    std::string info() const override { return driver_->info(); }
    RotatorLimits limits() const override { return driver_->limits(); }

private:
    Rotator* driver_;
};

} // namespace quelvo::rotator
