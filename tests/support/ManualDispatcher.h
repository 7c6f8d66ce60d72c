#pragma once
// The window's thread in a test without a toolkit: tasks posted from any thread wait here until
// the test's thread runs them, by hand or while it waits for work on other threads. Waits are
// bounded by a generous deadline; a wait ends as soon as its condition holds.

#include "base/Dispatcher.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace quelvo::test {

class ManualDispatcher final : public base::Dispatcher {
public:
    static constexpr std::chrono::seconds deadline{20};

    // The thread that made it stands for the window's.
    ManualDispatcher() : thread_(std::this_thread::get_id()) {}

    void post(std::function<void()> task) override {
        {
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        posted_.notify_all();
    }

    bool onWindowThread() const { return std::this_thread::get_id() == thread_; }

    // Runs the tasks posted so far; the number run.
    std::size_t runPending() {
        std::deque<std::function<void()>> due;
        {
            const std::lock_guard lock(mutex_);
            due.swap(tasks_);
        }
        for (auto& task : due) {
            task();
        }
        return due.size();
    }

    // Runs tasks as they come until condition holds or the deadline passes; the condition's
    // last result.
    template <class Condition> bool runUntil(Condition condition) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        for (;;) {
            runPending();
            if (condition()) {
                return true;
            }
            if (std::chrono::steady_clock::now() >= end) {
                return false;
            }
            // The condition may turn without a task: look again after a short while.
            std::unique_lock lock(mutex_);
            posted_.wait_for(lock, recheck, [this] { return !tasks_.empty(); });
        }
    }

    // Runs work on a thread of its own, and the tasks here until it is done.
    template <class Work> auto serve(Work work) {
        auto result = std::async(std::launch::async, std::move(work));
        runUntil(
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return result.get();
    }

private:
    static constexpr std::chrono::milliseconds recheck{5};

    const std::thread::id thread_;
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
};

} // namespace quelvo::test
