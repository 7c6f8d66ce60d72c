#pragma once
// Warnings of one logging category, caught from any thread while a test runs; every line still
// goes on to the sink that was installed before.

#include "base/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quelvo::test {

class WarningLog final : public log::Sink {
public:
    explicit WarningLog(std::string category)
        : category_(std::move(category)), previous_(log::SetSink(this)) {}
    ~WarningLog() override { log::SetSink(previous_); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    std::vector<std::string> warnings() const {
        const std::lock_guard lock(mutex_);
        return texts_;
    }

    bool enabled(const log::Category& category, log::Level level) const override {
        return (level == log::Level::warning && category.name == category_) ||
               previous_->enabled(category, level);
    }
    void write(const log::Category& category, log::Level level, std::string_view message) override {
        if (level == log::Level::warning && category.name == category_) {
            const std::lock_guard lock(mutex_);
            texts_.emplace_back(message);
        }
        if (previous_->enabled(category, level)) {
            previous_->write(category, level, message);
        }
    }

private:
    const std::string category_;
    log::Sink* const previous_;
    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
};

} // namespace quelvo::test
