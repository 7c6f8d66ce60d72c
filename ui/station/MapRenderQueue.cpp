#include "ui/station/MapRenderQueue.h"

#include <cstddef>
#include <utility>

namespace quelvo::ui {

bool MapRequest::samePlace(const MapRequest& other) const {
    return latitude == other.latitude && longitude == other.longitude &&
           radiusKm == other.radiusKm && name == other.name && locator == other.locator &&
           dataFolder == other.dataFolder;
}

MapRenderQueue::MapRenderQueue(RenderFunction render, QObject* parent)
    : QObject(parent), render_(std::move(render)) {}

MapRenderQueue::~MapRenderQueue() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

const QImage* MapRenderQueue::mapFor(int slot, const MapRequest& request) {
    Slot& entry = slots_.at(static_cast<std::size_t>(slot));
    if (entry.drawnFor == request) {
        return &entry.image;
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
        return &entry.image;
    }
    return nullptr;
}

bool MapRenderQueue::isReady(int slot, const MapRequest& request) const {
    return slots_.at(static_cast<std::size_t>(slot)).drawnFor == request;
}

void MapRenderQueue::start(const Job& job) {
    running_ = job;
    // The worker before has posted its result and is ending, if it has not ended yet.
    if (worker_.joinable()) {
        worker_.join();
    }
    worker_ = std::thread([this, render = render_, request = job.request] {
        RenderResult result = render(request);
        dispatcher_.post(
            [this, result = std::move(result)]() mutable { finished(std::move(result)); });
    });
}

// On the window's thread.
void MapRenderQueue::finished(RenderResult result) {
    const Job done = *running_;
    running_.reset();
    Slot& entry = slots_.at(static_cast<std::size_t>(done.slot));
    const bool drawn = !result.image.isNull();
    if (drawn) {
        entry.drawnFor = done.request;
        entry.image = std::move(result.image);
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
        emit mapReady(done.slot);
    } else {
        emit mapFailed(done.slot, result.error);
    }
}

} // namespace quelvo::ui
