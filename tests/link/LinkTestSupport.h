#pragma once
// Fakes of the window's side of the link, a temporary folder, and waiting on a condition.

#include "control/ControlPorts.h"
#include "link/ReaderEvents.h"

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quelvo::test {

// A folder of its own under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quelvo-link-XXXXXX");
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Records what the reader hands to the window.
class RecordingEvents final : public ReaderEvents {
public:
    void directionText(std::string_view text) override {
        const std::lock_guard lock(mutex_);
        directions_.emplace_back(text);
    }
    void vLine(std::string_view text) override {
        const std::lock_guard lock(mutex_);
        vLines_.emplace_back(text);
    }
    void rLine(std::string_view text) override {
        const std::lock_guard lock(mutex_);
        rLines_.emplace_back(text);
    }
    void linkStateChanged(LinkState state) override {
        const std::lock_guard lock(mutex_);
        states_.push_back(state);
    }

    std::size_t directionCount() const {
        const std::lock_guard lock(mutex_);
        return directions_.size();
    }
    std::string lastDirection() const {
        const std::lock_guard lock(mutex_);
        return directions_.empty() ? std::string() : directions_.back();
    }
    std::vector<std::string> vLines() const {
        const std::lock_guard lock(mutex_);
        return vLines_;
    }
    std::vector<std::string> rLines() const {
        const std::lock_guard lock(mutex_);
        return rLines_;
    }
    std::vector<LinkState> states() const {
        const std::lock_guard lock(mutex_);
        return states_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> directions_;
    std::vector<std::string> vLines_;
    std::vector<std::string> rLines_;
    std::vector<LinkState> states_;
};

struct Warning {
    std::string text;
    std::string detail;
};

class RecordingMessages final : public MessageSink {
public:
    void showWarning(std::string_view text) override {
        warnings.push_back({std::string(text), {}});
    }
    void showWarningWithDetail(std::string_view text, std::string_view detail) override {
        warnings.push_back({std::string(text), std::string(detail)});
    }
    std::vector<Warning> warnings;
};

inline constexpr std::chrono::seconds generousDeadline{10};
inline constexpr std::chrono::milliseconds pollStep{5};

// Polls the condition until it holds or the deadline passes; returns its last result.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds deadline = generousDeadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return condition();
        }
        std::this_thread::sleep_for(pollStep);
    }
    return true;
}

} // namespace quelvo::test
