#pragma once
// Work handed from one thread to another. Everything a task carries crosses under this
// queue's lock, so a thread checker sees each hand-off; the event counter that wakes the
// receiving thread carries no data of ours.

#include "net/WakeFd.h"

#include <deque>
#include <functional>
#include <mutex>

namespace quelvo::net {

class TaskQueue {
public:
    using Task = std::function<void()>;

    // From any thread; wakes the receiving thread when the queue was empty.
    void push(Task task);
    // Runs, on the receiving thread, every task pushed so far, in order.
    void runAll();
    // Readable while tasks wait: polled by the receiving thread.
    int wakeFd() const { return wake_.fd(); }

private:
    std::mutex mutex_;
    std::deque<Task> tasks_;
    WakeFd wake_;
};

} // namespace quelvo::net
