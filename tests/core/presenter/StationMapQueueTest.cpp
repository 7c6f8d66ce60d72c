// The render queue with a render function that waits for the test's word on the worker
// thread, so the order of requests and results is the test's own; results come back through a
// dispatcher the test runs by hand.

#include "presenter/map/StationMapQueue.h"

#include "tests/support/ManualDispatcher.h"

#include <gtest/gtest.h>
#include <mutex>
#include <semaphore>
#include <vector>

using namespace quelvo;
using namespace quelvo::presenter;

namespace {

// A drawn map is only its side here.
struct SquareMap final : DrawnMap {
    explicit SquareMap(int side) : side(side) {}
    int side;
};

int SideOf(const DrawnMap* map) {
    return static_cast<const SquareMap*>(map)->side;
}

MapRequest Tokyo(int size, int radiusKm = 20000) {
    return MapRequest{35.68, 139.77, radiusKm, size, "Tokyo", "PM95", {}};
}

class StationMapQueueTest : public ::testing::Test {
protected:
    // Each render waits for one release; a request to a radius of 999 km fails.
    StationMapQueue::RenderFunction render() {
        return [this](const MapRequest& request) {
            // Bounded, so that a failed test ends rather than waits on its worker forever.
            static_cast<void>(gate_.try_acquire_for(test::ManualDispatcher::deadline));
            {
                const std::lock_guard lock(mutex_);
                drawn_.push_back(request);
            }
            if (request.radiusKm == 999) {
                return RenderResult{nullptr, "countries-10m.json: not found"};
            }
            return RenderResult{std::make_shared<SquareMap>(request.size), {}};
        };
    }
    StationMapQueue::Handlers handlers() {
        return {[this](int slot) { ready_.push_back(slot); },
                [this](int slot, const std::string& message) {
                    failed_.push_back({slot, message});
                }};
    }
    std::vector<MapRequest> drawn() {
        const std::lock_guard lock(mutex_);
        return drawn_;
    }
    // Lets one render finish and takes its result on the window's thread.
    bool release(std::size_t results = 1) {
        const std::size_t before = ready_.size() + failed_.size();
        gate_.release(static_cast<std::ptrdiff_t>(results));
        return dispatcher_.runUntil(
            [&] { return ready_.size() + failed_.size() >= before + results; });
    }

    test::ManualDispatcher dispatcher_;
    std::counting_semaphore<> gate_{0};
    std::mutex mutex_;
    std::vector<MapRequest> drawn_;
    std::vector<int> ready_;
    std::vector<std::pair<int, std::string>> failed_;
};

TEST_F(StationMapQueueTest, TheNewestRequestWinsAndIsKept) {
    StationMapQueue queue(render(), dispatcher_, handlers());
    EXPECT_EQ(queue.mapFor(0, Tokyo(300)), nullptr);
    // Resizing on: two more sizes while the first is drawn; only the last is drawn next.
    EXPECT_EQ(queue.mapFor(0, Tokyo(400)), nullptr);
    EXPECT_EQ(queue.mapFor(0, Tokyo(500)), nullptr);
    ASSERT_TRUE(release());
    // Meanwhile the map of the same place at its earlier size shows.
    const DrawnMap* meanwhile = queue.mapFor(0, Tokyo(500));
    ASSERT_NE(meanwhile, nullptr);
    EXPECT_EQ(SideOf(meanwhile), 300);
    ASSERT_TRUE(release());
    const DrawnMap* shown = queue.mapFor(0, Tokyo(500));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(SideOf(shown), 500);
    EXPECT_TRUE(queue.isReady(0, Tokyo(500)));
    ASSERT_EQ(drawn().size(), 2U);
    EXPECT_EQ(drawn()[1], Tokyo(500));
    // Asked again, the kept map is shown without drawing.
    EXPECT_EQ(queue.mapFor(0, Tokyo(500)), shown);
    EXPECT_EQ(drawn().size(), 2U);
}

TEST_F(StationMapQueueTest, BackToTheSizeBeingDrawnDropsTheOneBetween) {
    StationMapQueue queue(render(), dispatcher_, handlers());
    queue.mapFor(0, Tokyo(300));
    queue.mapFor(0, Tokyo(400));
    queue.mapFor(0, Tokyo(300));
    ASSERT_TRUE(release());
    ASSERT_NE(queue.mapFor(0, Tokyo(300)), nullptr);
    // Nothing is being drawn now, so a new size starts at once: the next map is that one.
    EXPECT_EQ(SideOf(queue.mapFor(0, Tokyo(600))), 300);
    ASSERT_TRUE(release());
    ASSERT_EQ(drawn().size(), 2U);
    EXPECT_EQ(drawn()[1], Tokyo(600));
}

TEST_F(StationMapQueueTest, AnotherPlaceOrRadiusShowsNothingUntilDrawn) {
    StationMapQueue queue(render(), dispatcher_, handlers());
    queue.mapFor(1, Tokyo(300));
    ASSERT_TRUE(release());
    EXPECT_EQ(queue.mapFor(1, Tokyo(300, 3000)), nullptr);
    // Each entry keeps its own map.
    EXPECT_EQ(queue.mapFor(2, Tokyo(300)), nullptr);
    ASSERT_TRUE(release(2));
    EXPECT_EQ(ready_, (std::vector<int>{1, 1, 2}));
    EXPECT_NE(queue.mapFor(1, Tokyo(300, 3000)), nullptr);
    EXPECT_NE(queue.mapFor(2, Tokyo(300)), nullptr);
}

TEST_F(StationMapQueueTest, AFailureIsToldOnceAndNotRetriedForThatPlace) {
    StationMapQueue queue(render(), dispatcher_, handlers());
    EXPECT_EQ(queue.mapFor(0, Tokyo(300, 999)), nullptr);
    ASSERT_TRUE(release());
    ASSERT_EQ(failed_.size(), 1U);
    EXPECT_EQ(failed_[0].first, 0);
    EXPECT_NE(failed_[0].second.find("countries-10m.json"), std::string::npos);
    // Neither the same map nor another size of it is drawn again.
    EXPECT_EQ(queue.mapFor(0, Tokyo(300, 999)), nullptr);
    EXPECT_EQ(queue.mapFor(0, Tokyo(600, 999)), nullptr);
    EXPECT_EQ(drawn().size(), 1U);
    // Another radius is tried.
    queue.mapFor(0, Tokyo(300, 3000));
    ASSERT_TRUE(release());
    EXPECT_EQ(failed_.size(), 1U);
    EXPECT_NE(queue.mapFor(0, Tokyo(300, 3000)), nullptr);
}

TEST_F(StationMapQueueTest, ClosingWhileDrawingWaitsForTheWorkerAndDropsItsResult) {
    auto queue = std::make_unique<StationMapQueue>(render(), dispatcher_, handlers());
    queue->mapFor(0, Tokyo(300));
    gate_.release();
    queue.reset();
    EXPECT_EQ(drawn().size(), 1U);
    // The result posted before the queue went reaches nobody.
    EXPECT_EQ(dispatcher_.runPending(), 1U);
    EXPECT_TRUE(ready_.empty());
}

} // namespace
