#include "presenter/map/StationMapQueue.h"

#include <cstddef>
#include <utility>

namespace quelvo::presenter {

bool MapRequest::samePlace(const MapRequest& other) const {
    return latitude == other.latitude && longitude == other.longitude &&
           radiusKm == other.radiusKm && name == other.name && locator == other.locator &&
           dataFolder == other.dataFolder;
}

StationMapQueue::StationMapQueue(RenderFunction render, base::Dispatcher& windowThread,
                                 Handlers handlers)
    : render_(std::move(render)), windowThread_(windowThread), handlers_(std::move(handlers)),
      alive_(std::make_shared<StationMapQueue*>(this)) {}

StationMapQueue::~StationMapQueue() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

const DrawnMap* StationMapQueue::mapFor(int slot, const MapRequest& request) {
    Slot& entry = slots_.at(static_cast<std::size_t>(slot));
    if (entry.drawnFor == request) {
        return entry.map.get();
    }
    const bool failed = entry.failedFor && entry.failedFor->samePlace(request);
    if (!failed) {
        const Job job{slot, request};
        if (running_ == job) {
            // Back to what is being drawn: what waited for this entry is out of date.
            if (waiting_ && waiting_->slot == slot) {
                waiting_.reset();
            }
        } else if (running_) {
            waiting_ = job;
        } else {
            start(job);
        }
    }
    if (entry.drawnFor && entry.drawnFor->samePlace(request)) {
        return entry.map.get();
    }
    return nullptr;
}

bool StationMapQueue::isReady(int slot, const MapRequest& request) const {
    return slots_.at(static_cast<std::size_t>(slot)).drawnFor == request;
}

void StationMapQueue::start(const Job& job) {
    running_ = job;
    // The worker before has posted its result and is ending, if it has not ended yet.
    if (worker_.joinable()) {
        worker_.join();
    }
    worker_ = std::thread([render = render_, request = job.request, &windowThread = windowThread_,
                           queue = std::weak_ptr<StationMapQueue*>(alive_)] {
        RenderResult result = render(request);
        windowThread.post([queue, result = std::move(result)]() mutable {
            if (const std::shared_ptr<StationMapQueue*> alive = queue.lock()) {
                (*alive)->finished(std::move(result));
            }
        });
    });
}

// On the window's thread.
void StationMapQueue::finished(RenderResult result) {
    const Job done = *running_;
    running_.reset();
    Slot& entry = slots_.at(static_cast<std::size_t>(done.slot));
    const bool drawn = result.map != nullptr;
    if (drawn) {
        entry.drawnFor = done.request;
        entry.map = std::move(result.map);
        entry.failedFor.reset();
    } else {
        entry.failedFor = done.request;
    }
    if (waiting_) {
        const Job next = *waiting_;
        waiting_.reset();
        if (next != done) {
            start(next);
        }
    }
    if (drawn) {
        handlers_.mapReady(done.slot);
    } else {
        handlers_.mapFailed(done.slot, result.error);
    }
}

} // namespace quelvo::presenter
