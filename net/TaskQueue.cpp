#include "net/TaskQueue.h"

#include <utility>

namespace quelvo::net {

void TaskQueue::push(Task task) {
    bool wasEmpty = false;
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        wasEmpty = tasks_.size() == 1;
    }
    if (wasEmpty) {
        wake_.wake();
    }
}

void TaskQueue::runAll() {
    wake_.drain();
    std::deque<Task> due;
    {
        const std::lock_guard lock(mutex_);
        due.swap(tasks_);
    }
    for (auto& task : due) {
        task();
    }
}

} // namespace quelvo::net
