#pragma once
// The rotator dialog's test on a real controller: a Hamlib probe (rotator::RotatorProbe) that
// opens it on a worker of its own, reads the position once and closes it with a stop first.
// Dropping a test drops its probe, and with it the answer.
//
// Window's thread.

#include "presenter/settings/RotatorTester.h"

#include <memory>

namespace quelvo::base {
class Dispatcher;
} // namespace quelvo::base

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::rotator {
class RotatorProbe;
} // namespace quelvo::rotator

namespace quelvo::presenter {

class ProbeRotatorTester final : public RotatorTester {
public:
    // window runs the answers; the profile resolves a COMn port through its [Ports] table.
    // Both must outlive the tester.
    ProbeRotatorTester(base::Dispatcher& window, const profile::Profile& profile);
    ~ProbeRotatorTester() override;

    void start(const rotator::RotatorSettings& settings, Done done) override;
    void cancel() override;

private:
    base::Dispatcher& window_;
    const profile::Profile& profile_;
    std::unique_ptr<rotator::RotatorProbe> probe_;
};

} // namespace quelvo::presenter
