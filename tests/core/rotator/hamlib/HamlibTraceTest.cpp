// Hamlib's own trace comes out as quelvo.hamlib debug lines once a sink turns them on, from the
// next opening of a rotator; nothing else of the program's logging changes.

#include "base/Log.h"
#include "tests/core/rotator/hamlib/WorkerEvents.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

using namespace quelvo;
using namespace quelvo::rotator;
using namespace quelvo::rotator::test;

namespace {

class HamlibTraceLog final : public base::log::Sink {
public:
    bool enabled(const base::log::Category& category, base::log::Level) const override {
        return std::string_view(category.name) == "quelvo.hamlib";
    }
    void write(const base::log::Category&, base::log::Level, std::string_view message) override {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(message);
    }
    bool holds(std::string_view text) const {
        const std::lock_guard lock(mutex_);
        return std::any_of(lines_.begin(), lines_.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

TEST(HamlibTraceTest, HamlibsTraceGoesToItsCategory) {
    HamlibTraceLog log;
    const base::log::ScopedSink routed(log);
    quelvo::test::ManualDispatcher window;
    WorkerEvents seen;
    auto worker = MakeWorker(window, seen);
    worker->open({1, "", 9600});
    ASSERT_TRUE(window.runUntil([&] { return !seen.opened.empty(); }));
    worker.reset();
    EXPECT_TRUE(log.holds("rot_open called"));
}

} // namespace
