#pragma once
// Warnings of one logging category, caught from any thread while a test runs; every line still
// goes on to the sink that was installed before.

#include "base/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quelvo::test {

class WarningLog final : public base::log::Sink {
public:
    explicit WarningLog(std::string category)
        : category_(std::move(category)), previous_(base::log::SetSink(this)) {}
    ~WarningLog() override { base::log::SetSink(previous_); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    std::vector<std::string> warnings() const {
        const std::lock_guard lock(mutex_);
        return texts_;
    }

    bool enabled(const base::log::Category& category, base::log::Level level) const override {
        return (level == base::log::Level::warning && category.name == category_) ||
               previous_->enabled(category, level);
    }
    void write(const base::log::Category& category, base::log::Level level,
               std::string_view message) override {
        if (level == base::log::Level::warning && category.name == category_) {
            const std::lock_guard lock(mutex_);
            texts_.emplace_back(message);
        }
        if (previous_->enabled(category, level)) {
            previous_->write(category, level, message);
        }
    }

private:
    const std::string category_;
    base::log::Sink* const previous_;
    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
};

} // namespace quelvo::test
