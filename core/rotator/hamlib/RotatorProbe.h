#pragma once
// The settings dialog's Test button: opens the rotator the settings describe on a worker of its
// own, reads its position once, stops and closes it, and tells the operator in one line what it
// found: the model's maker and name with the bearing read, or why it could not.
//
// Window's thread. done runs once, on the window's thread through the dispatcher, unless the
// probe goes first; going never holds the window's thread longer than the worker's going does
// (HamlibWorker::longestGoingWait).

#include "rotator/RotatorSettings.h"

#include <functional>
#include <memory>
#include <string>

namespace quelvo::base {
class Dispatcher;
} // namespace quelvo::base

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::rotator {

class HamlibWorker;
struct ControllerCaps;

class RotatorProbe {
public:
    using Done = std::function<void(const std::string& text)>;

    RotatorProbe(base::Dispatcher& window, const profile::Profile& profile,
                 const RotatorSettings& settings, Done done);
    ~RotatorProbe();
    RotatorProbe(const RotatorProbe&) = delete;
    RotatorProbe& operator=(const RotatorProbe&) = delete;

private:
    void opened(const ControllerCaps& caps);
    void fail(const std::string& error);
    void finish(const std::string& text);

    // "Maker Name" of the model; empty for a model the linked Hamlib does not have.
    std::string modelName_;
    Done done_;
    // Ends with the probe: a task posted by the probe itself checks it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<HamlibWorker> worker_;
};

} // namespace quelvo::rotator
