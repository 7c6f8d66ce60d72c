#pragma once
// What the rotator dialog's Test button asks for: open the rotator of the values now in the
// dialog, read its position once and say what was found. ProbeRotatorTester does it with
// Hamlib; tests fake it.
//
// Window's thread, every call and every answer.

#include "rotator/RotatorSettings.h"

#include <functional>
#include <string>

namespace quelvo::presenter {

class RotatorTester {
public:
    using Done = std::function<void(const std::string& found)>;

    virtual ~RotatorTester() = default;
    // Returns at once; done runs later with a line for the operator (the model and the position
    // read, or why it failed). A test still running is dropped first.
    virtual void start(const rotator::RotatorSettings& settings, Done done) = 0;
    // Drops a running test: its done never runs.
    virtual void cancel() = 0;
};

} // namespace quelvo::presenter
