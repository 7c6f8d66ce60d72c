#include "win32/common/Win32TimerService.h"

#include "win32/common/WinLog.h"

#include <algorithm>
#include <utility>

namespace quelvo::win32 {

Win32TimerService::Win32TimerService(Tick tick)
    : tick_(std::move(tick)), window_([this](UINT message, WPARAM wParam, LPARAM) {
          if (message != WM_TIMER) {
              return false;
          }
          const auto id = static_cast<control::TimerId>(wParam);
          // A tick already queued when its timer was killed is not delivered.
          if (running_.contains(id)) {
              tick_(id);
          }
          return true;
      }) {}

Win32TimerService::~Win32TimerService() {
    killAll();
}

bool Win32TimerService::setTimer(control::TimerId id, std::chrono::milliseconds interval) {
    const auto clamped = std::clamp(interval, minimumInterval, maximumInterval);
    base::log::Debug(winLog) << "timer " << static_cast<int>(id) << " set to " << clamped.count()
                             << " ms";
    if (SetTimer(window_.handle(), static_cast<UINT_PTR>(id), static_cast<UINT>(clamped.count()),
                 nullptr) == 0) {
        running_.erase(id);
        return false;
    }
    running_.insert(id);
    return true;
}

void Win32TimerService::killTimer(control::TimerId id) {
    if (running_.erase(id) != 0) {
        KillTimer(window_.handle(), static_cast<UINT_PTR>(id));
    }
}

void Win32TimerService::pause(std::chrono::milliseconds duration) {
    Sleep(static_cast<DWORD>(duration.count()));
}

std::chrono::milliseconds Win32TimerService::now() const {
    return std::chrono::milliseconds{GetTickCount64()};
}

bool Win32TimerService::isRunning(control::TimerId id) const {
    return running_.contains(id);
}

void Win32TimerService::killAll() {
    for (const control::TimerId id : running_) {
        KillTimer(window_.handle(), static_cast<UINT_PTR>(id));
    }
    running_.clear();
}

} // namespace quelvo::win32
