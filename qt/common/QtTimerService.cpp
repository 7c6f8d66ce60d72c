#include "qt/common/QtTimerService.h"

#include "qt/common/UiLog.h"

#include <QTimer>
#include <algorithm>
#include <thread>
#include <utility>

namespace quelvo::qt {

QtTimerService::QtTimerService(QObject& owner, Tick tick) : owner_(owner), tick_(std::move(tick)) {}

bool QtTimerService::setTimer(control::TimerId id, std::chrono::milliseconds interval) {
    auto& timer = timers_[id];
    if (timer == nullptr) {
        timer = new QTimer(&owner_);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, &owner_, [this, id] { tick_(id); });
    }
    const auto clamped = std::clamp(interval, minimumInterval, maximumInterval);
    qCDebug(uiLog) << "timer" << static_cast<int>(id) << "set to" << clamped.count() << "ms";
    timer->start(clamped);
    return timer->isActive();
}

void QtTimerService::killTimer(control::TimerId id) {
    const auto found = timers_.find(id);
    if (found != timers_.end()) {
        found->second->stop();
    }
}

void QtTimerService::pause(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

std::chrono::milliseconds QtTimerService::now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

bool QtTimerService::isRunning(control::TimerId id) const {
    const auto found = timers_.find(id);
    return found != timers_.end() && found->second->isActive();
}

void QtTimerService::killAll() {
    for (const auto& [id, timer] : timers_) {
        timer->stop();
    }
}

} // namespace quelvo::qt
