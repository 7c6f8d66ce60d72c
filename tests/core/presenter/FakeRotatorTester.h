#pragma once
// The rotator dialog's Test button without a rotator: each test started is recorded with its
// values, and the test answers it, or sees it dropped, when it says.

#include "presenter/settings/RotatorTester.h"

#include <string>
#include <utility>
#include <vector>

namespace quelvo::testing {

class FakeRotatorTester final : public presenter::RotatorTester {
public:
    std::vector<rotator::RotatorSettings> started;
    int cancelled = 0;

    void start(const rotator::RotatorSettings& settings, Done done) override {
        started.push_back(settings);
        done_ = std::move(done);
    }
    void cancel() override {
        ++cancelled;
        done_ = nullptr;
    }

    bool running() const { return static_cast<bool>(done_); }
    // The running test finds this; it runs no more.
    void answer(const std::string& found) {
        Done done = std::move(done_);
        done_ = nullptr;
        done(found);
    }

private:
    Done done_;
};

} // namespace quelvo::testing
