#pragma once
// A rotator in front of another that tells its owner of every command before passing it on,
// so that a source following a target of its own through the rotator behind (the Sun or the
// Moon) gives way to any other command: a button, a click, a preset, a client's go-to.
//
// Runs on the thread of the rotator behind; bearing(), info() and limits() as that one's.

#include "rotator/Rotator.h"

#include <functional>
#include <string>
#include <utility>

namespace quelvo::rotator {

class NotifyingRotator final : public Rotator {
public:
    NotifyingRotator(Rotator& behind, std::function<void()> beforeCommand)
        : behind_(behind), beforeCommand_(std::move(beforeCommand)) {}

    double bearing() const override { return behind_.bearing(); }
    bool turning() const override { return behind_.turning(); }
    int turnTo(double bearing) override {
        beforeCommand_();
        return behind_.turnTo(bearing);
    }
    std::string goTo(double bearing) override {
        beforeCommand_();
        return behind_.goTo(bearing);
    }
    int stop() override {
        beforeCommand_();
        return behind_.stop();
    }
    int park() override {
        beforeCommand_();
        return behind_.park();
    }
    int move(int direction) override {
        beforeCommand_();
        return behind_.move(direction);
    }
    void nudge(int direction) override {
        beforeCommand_();
        behind_.nudge(direction);
    }
    std::string info() const override { return behind_.info(); }
    RotatorLimits limits() const override { return behind_.limits(); }

private:
    Rotator& behind_;
    std::function<void()> beforeCommand_;
};

} // namespace quelvo::rotator
