#pragma once
// Draws the generated maps on a worker thread, one at a time, and keeps the last drawn map of
// each map selector entry. The newest request wins: a request made while a map is being drawn
// waits, and requests it replaces are never drawn. Runs on the window's thread; only the
// render function runs on the worker, which hands its result back through the dispatcher.

#include "base/Dispatcher.h"
#include "presenter/map/DrawnMap.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace quelvo::presenter {

// Everything a generated map depends on; a map is kept while its request holds.
struct MapRequest {
    double latitude = 0;
    double longitude = 0;
    int radiusKm = 0;
    int size = 0; // the square's side in pixels
    std::string name;
    std::string locator;
    std::filesystem::path dataFolder; // the world-atlas files; empty for the program's own

    // The same place and radius: a map of another size still shows the right directions.
    bool samePlace(const MapRequest& other) const;
    friend bool operator==(const MapRequest&, const MapRequest&) = default;
};

// A drawn map, or none and why it could not be drawn (UTF-8).
struct RenderResult {
    std::shared_ptr<const DrawnMap> map;
    std::string error;
};

class StationMapQueue {
public:
    static constexpr int slotCount = 3;
    // Called on a worker thread; it must not touch the window.
    using RenderFunction = std::function<RenderResult(const MapRequest&)>;
    struct Handlers {
        // A map has been drawn: repaint.
        std::function<void(int slot)> mapReady;
        // Drawing failed (a data file missing or unreadable); the entry shows its picture.
        std::function<void(int slot, const std::string& message)> mapFailed;
    };

    // The dispatcher must outlive the queue.
    StationMapQueue(RenderFunction render, base::Dispatcher& windowThread, Handlers handlers);
    // Waits for a map being drawn: the worker must not outlive what it renders into. A result
    // still queued on the dispatcher is dropped.
    ~StationMapQueue();
    StationMapQueue(const StationMapQueue&) = delete;
    StationMapQueue& operator=(const StationMapQueue&) = delete;

    // The map to show for the request: the drawn one when it is ready, meanwhile one of the
    // same place and radius at another size, else nothing (show the picture file). Starts
    // drawing what is missing, unless drawing this place and radius has failed already.
    const DrawnMap* mapFor(int slot, const MapRequest& request);

    // True when the last map drawn for the slot is the one asked for.
    bool isReady(int slot, const MapRequest& request) const;

private:
    struct Job {
        int slot = 0;
        MapRequest request;
        friend bool operator==(const Job&, const Job&) = default;
    };
    struct Slot {
        std::optional<MapRequest> drawnFor;
        std::shared_ptr<const DrawnMap> map;
        std::optional<MapRequest> failedFor;
    };

    void start(const Job& job);
    void finished(RenderResult result);

    RenderFunction render_;
    base::Dispatcher& windowThread_;
    Handlers handlers_;
    // The posted results hold it weakly: a result arriving after the queue went is dropped.
    std::shared_ptr<StationMapQueue*> alive_;
    std::thread worker_;
    std::optional<Job> running_;
    std::optional<Job> waiting_;
    std::array<Slot, slotCount> slots_;
};

} // namespace quelvo::presenter
