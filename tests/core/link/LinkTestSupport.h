/*
 * Stores what the link reports so that tests can compare it afterwards. RecordingEvents takes one
 * mutex in its callbacks and its getters, so one thread may report while another polls.
 * RecordingMessages has no lock and exposes its vector, so calls and reads must not overlap
 * between threads. Both copy the texts they are given, since a view need not outlive the call.
 */
#pragma once
// Fakes of the window's side of the link; brings WaitUntil.

#include "control/ControlPorts.h"
#include "link/ReaderEvents.h"
#include "tests/support/WaitUntil.h"

#include <mutex>
#include <string>
#include <vector>

namespace quelvo::test {

// Records what the reader hands to the window.
class RecordingEvents final : public link::ReaderEvents {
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
    void linkStateChanged(link::LinkState state) override {
        const std::lock_guard lock(mutex_);
        states_.push_back(state);
    }

    std::size_t directionCount() const {
        const std::lock_guard lock(mutex_);
        return directions_.size();
    }
    // Gives an empty string before the first direction text, so a polling test may call it at any
    // time; back() on an empty vector would be undefined.
    std::string lastDirection() const {
        const std::lock_guard lock(mutex_);
        return directions_.empty() ? std::string() : directions_.back();
    }
    // Returns a copy made under the lock. A reference would let the caller read the vector while a
    // callback grows it.
    std::vector<std::string> vLines() const {
        const std::lock_guard lock(mutex_);
        return vLines_;
    }
    std::vector<std::string> rLines() const {
        const std::lock_guard lock(mutex_);
        return rLines_;
    }
    std::vector<link::LinkState> states() const {
        const std::lock_guard lock(mutex_);
        return states_;
    }

private:
    // Mutable so that the const getters can lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> directions_;
    std::vector<std::string> vLines_;
    std::vector<std::string> rLines_;
    std::vector<link::LinkState> states_;
};

struct Warning {
    std::string text;
    std::string detail;
};

class RecordingMessages final : public control::MessageSink {
public:
    void showWarning(std::string_view text) override {
        // The empty detail makes this entry look the same as a detailed warning whose detail is
        // empty.
        warnings.push_back({std::string(text), {}});
    }
    void showWarningWithDetail(std::string_view text, std::string_view detail) override {
        warnings.push_back({std::string(text), std::string(detail)});
    }
    std::vector<Warning> warnings;
};

} // namespace quelvo::test
