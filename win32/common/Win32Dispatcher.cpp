#include "win32/common/Win32Dispatcher.h"

#include <utility>

namespace quelvo::win32 {

namespace {

constexpr UINT runTasksMessage = WM_APP + 1;

} // namespace

Win32Dispatcher::Win32Dispatcher()
    : window_([this](UINT message, WPARAM, LPARAM) {
          if (message != runTasksMessage) {
              return false;
          }
          runQueued();
          return true;
      }) {}

void Win32Dispatcher::post(std::function<void()> task) {
    bool wasEmpty = false;
    {
        const std::lock_guard lock(mutex_);
        wasEmpty = queue_.empty();
        queue_.push_back(std::move(task));
    }
    // One message wakes the thread for every task queued before it runs.
    if (wasEmpty) {
        PostMessageW(window_.handle(), runTasksMessage, 0, 0);
    }
}

void Win32Dispatcher::runQueued() {
    for (;;) {
        std::function<void()> task;
        {
            const std::lock_guard lock(mutex_);
            if (queue_.empty()) {
                return;
            }
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task();
    }
}

} // namespace quelvo::win32
