#pragma once
// The window's thread of a benchmark without a window: posted tasks run on a thread of its own,
// one at a time in the order posted, as the shells' queued calls run on theirs. The
// benchmark's own thread hands the window's work over with call() and watches from outside.

#include "base/Dispatcher.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace quelvo::bench {

class WindowThread final : public base::Dispatcher {
public:
    WindowThread() : thread_([this] { run(); }) {}
    // Tasks still queued are dropped.
    ~WindowThread() override {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        posted_.notify_one();
        thread_.join();
    }
    WindowThread(const WindowThread&) = delete;
    WindowThread& operator=(const WindowThread&) = delete;

    // Any thread.
    void post(std::function<void()> task) override {
        {
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        posted_.notify_one();
    }

    // Any thread but this one: runs work here and returns what it returns, once it has run.
    template <class Work> auto call(Work work) {
        std::packaged_task<decltype(work())()> task(std::move(work));
        auto result = task.get_future();
        post([&task] { task(); });
        return result.get();
    }

private:
    void run() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                posted_.wait(lock, [this] { return quit_ || !tasks_.empty(); });
                if (quit_) {
                    return;
                }
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
    bool quit_ = false;
    std::thread thread_;
};

} // namespace quelvo::bench
