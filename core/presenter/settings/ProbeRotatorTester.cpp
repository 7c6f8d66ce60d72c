#include "presenter/settings/ProbeRotatorTester.h"

#include "rotator/hamlib/RotatorProbe.h"

namespace quelvo::presenter {

ProbeRotatorTester::ProbeRotatorTester(base::Dispatcher& window, const profile::Profile& profile)
    : window_(window), profile_(profile) {}

ProbeRotatorTester::~ProbeRotatorTester() = default;

void ProbeRotatorTester::start(const rotator::RotatorSettings& settings, Done done) {
    probe_.reset();
    probe_ = std::make_unique<rotator::RotatorProbe>(window_, profile_, settings, std::move(done));
}

void ProbeRotatorTester::cancel() {
    probe_.reset();
}

} // namespace quelvo::presenter
