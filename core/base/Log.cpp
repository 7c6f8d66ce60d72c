#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace quelvo::base::log {

namespace {

std::string_view LevelName(Level level) {
    switch (level) {
    case Level::debug:
        return "debug";
    case Level::info:
        return "info";
    case Level::warning:
        return "warning";
    case Level::critical:
        return "critical";
    }
    return "";
}

// Until a program installs its own: warnings and worse, one whole line at a time.
class StandardErrorSink final : public Sink {
public:
    bool enabled(const Category&, Level level) const override { return level >= Level::warning; }
    void write(const Category& category, Level level, std::string_view message) override {
        const std::lock_guard lock(mutex_);
        std::fprintf(stderr, "%s.%s: %.*s\n", category.name, LevelName(level).data(),
                     static_cast<int>(message.size()), message.data());
    }

private:
    std::mutex mutex_;
};

StandardErrorSink standardError;
// Lines are written under the shared lock, and a sink is replaced under the exclusive one: the
// replaced sink has no line in hand once SetSink returns, so its owner may destroy it.
std::shared_mutex sinkLock;
Sink* installed = &standardError;

} // namespace

Sink* SetSink(Sink* sink) {
    const std::unique_lock lock(sinkLock);
    return std::exchange(installed, sink != nullptr ? sink : &standardError);
}

bool Enabled(const Category& category, Level level) {
    const std::shared_lock lock(sinkLock);
    return installed->enabled(category, level);
}

void Write(const Category& category, Level level, std::string_view message) {
    const std::shared_lock lock(sinkLock);
    installed->write(category, level, message);
}

} // namespace quelvo::base::log
