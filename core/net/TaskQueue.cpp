#include "net/TaskQueue.h"

#include <utility>

namespace quelvo::net {

bool TaskQueue::push(Task task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    return tasks_.size() == 1;
}

void TaskQueue::runAll() {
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
