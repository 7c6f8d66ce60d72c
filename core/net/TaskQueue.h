#pragma once
// Work handed from one thread to another. Everything a task carries crosses under this
// queue's lock, so a thread checker sees each hand-off; the wake-up of the receiving thread is
// the caller's and carries no data of ours.

#include <deque>
#include <functional>
#include <mutex>

namespace quelvo::net {

class TaskQueue {
public:
    using Task = std::function<void()>;

    // From any thread. True when the queue was empty: the receiving thread must be woken.
    bool push(Task task);
    // Runs, on the receiving thread, every task pushed so far, in order.
    void runAll();

private:
    std::mutex mutex_;
    std::deque<Task> tasks_;
};

} // namespace quelvo::net
