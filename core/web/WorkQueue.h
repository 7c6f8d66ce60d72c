#pragma once
// Work off the server's I/O thread on a few threads of its own, with a short queue in front of
// them: work beyond it is refused rather than left to pile up.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quelvo::web {

class WorkQueue {
public:
    // name: the threads' name (at most 15 characters).
    WorkQueue(int threads, std::size_t waiting, const char* name);
    // Waits for the work running; the work waiting is dropped.
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    // Any thread. False when the queue is full.
    bool submit(std::function<void()> job);

private:
    void work();

    const std::size_t waiting_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

} // namespace quelvo::web
