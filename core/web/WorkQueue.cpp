#include "web/WorkQueue.h"

#include "base/ThreadName.h"

#include <utility>

namespace quelvo::web {

WorkQueue::WorkQueue(int threads, std::size_t waiting, const char* name) : waiting_(waiting) {
    for (int i = 0; i < threads; ++i) {
        threads_.emplace_back([this] { work(); });
        base::NameThread(threads_.back(), name);
    }
}

WorkQueue::~WorkQueue() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

bool WorkQueue::submit(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        if (ending_ || jobs_.size() >= waiting_) {
            return false;
        }
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void WorkQueue::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
            if (ending_) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

} // namespace quelvo::web
