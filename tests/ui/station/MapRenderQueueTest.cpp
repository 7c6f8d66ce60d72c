// The render queue with a render function that waits for the test's word on the worker
// thread, so the order of requests and results is the test's own.

#include "ui/station/MapRenderQueue.h"

#include "tests/support/WidgetEnvironment.h"

#include <QSignalSpy>
#include <mutex>
#include <semaphore>
#include <vector>

using namespace quelvo;
using namespace quelvo::ui;

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

constexpr int signalWaitMs = 10000;

MapRequest Tokyo(int size, int radiusKm = 20000) {
    return MapRequest{35.68, 139.77, radiusKm, size, "Tokyo", "PM95", {}};
}

class MapRenderQueueTest : public ::testing::Test {
protected:
    // Each render waits for one release; a request to a radius of 999 km fails.
    MapRenderQueue::RenderFunction render() {
        return [this](const MapRequest& request) {
            gate_.acquire();
            {
                const std::lock_guard lock(mutex_);
                drawn_.push_back(request);
            }
            if (request.radiusKm == 999) {
                return RenderResult{{}, QStringLiteral("countries-10m.json: not found")};
            }
            QImage image(request.size, request.size, QImage::Format_RGB32);
            image.fill(Qt::blue);
            return RenderResult{image, {}};
        };
    }
    std::vector<MapRequest> drawn() {
        const std::lock_guard lock(mutex_);
        return drawn_;
    }

    std::counting_semaphore<> gate_{0};
    std::mutex mutex_;
    std::vector<MapRequest> drawn_;
};

TEST_F(MapRenderQueueTest, TheNewestRequestWinsAndIsKept) {
    MapRenderQueue queue(render());
    QSignalSpy ready(&queue, &MapRenderQueue::mapReady);
    EXPECT_EQ(queue.mapFor(0, Tokyo(300)), nullptr);
    // Resizing on: two more sizes while the first is drawn; only the last is drawn next.
    EXPECT_EQ(queue.mapFor(0, Tokyo(400)), nullptr);
    EXPECT_EQ(queue.mapFor(0, Tokyo(500)), nullptr);
    gate_.release();
    ASSERT_TRUE(ready.wait(signalWaitMs));
    // Meanwhile the map of the same place at its earlier size shows.
    const QImage* meanwhile = queue.mapFor(0, Tokyo(500));
    ASSERT_NE(meanwhile, nullptr);
    EXPECT_EQ(meanwhile->width(), 300);
    gate_.release();
    ASSERT_TRUE(ready.wait(signalWaitMs));
    const QImage* shown = queue.mapFor(0, Tokyo(500));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width(), 500);
    EXPECT_TRUE(queue.isReady(0, Tokyo(500)));
    ASSERT_EQ(drawn().size(), 2U);
    EXPECT_EQ(drawn()[1], Tokyo(500));
    // Asked again, the kept map is shown without drawing.
    EXPECT_EQ(queue.mapFor(0, Tokyo(500)), shown);
    EXPECT_EQ(drawn().size(), 2U);
}

TEST_F(MapRenderQueueTest, BackToTheSizeBeingDrawnDropsTheOneBetween) {
    MapRenderQueue queue(render());
    QSignalSpy ready(&queue, &MapRenderQueue::mapReady);
    queue.mapFor(0, Tokyo(300));
    queue.mapFor(0, Tokyo(400));
    queue.mapFor(0, Tokyo(300));
    gate_.release();
    ASSERT_TRUE(ready.wait(signalWaitMs));
    ASSERT_NE(queue.mapFor(0, Tokyo(300)), nullptr);
    // Nothing is being drawn now, so a new size starts at once: the next map is that one.
    EXPECT_EQ(queue.mapFor(0, Tokyo(600))->width(), 300);
    gate_.release();
    ASSERT_TRUE(ready.wait(signalWaitMs));
    ASSERT_EQ(drawn().size(), 2U);
    EXPECT_EQ(drawn()[1], Tokyo(600));
}

TEST_F(MapRenderQueueTest, AnotherPlaceOrRadiusShowsNothingUntilDrawn) {
    MapRenderQueue queue(render());
    QSignalSpy ready(&queue, &MapRenderQueue::mapReady);
    queue.mapFor(1, Tokyo(300));
    gate_.release();
    ASSERT_TRUE(ready.wait(signalWaitMs));
    EXPECT_EQ(queue.mapFor(1, Tokyo(300, 3000)), nullptr);
    // Each entry keeps its own map.
    EXPECT_EQ(queue.mapFor(2, Tokyo(300)), nullptr);
    gate_.release(2);
    while (ready.size() < 3) {
        ASSERT_TRUE(ready.wait(signalWaitMs));
    }
    EXPECT_EQ(ready.at(1).at(0).toInt(), 1);
    EXPECT_EQ(ready.at(2).at(0).toInt(), 2);
    EXPECT_NE(queue.mapFor(1, Tokyo(300, 3000)), nullptr);
    EXPECT_NE(queue.mapFor(2, Tokyo(300)), nullptr);
}

TEST_F(MapRenderQueueTest, AFailureIsToldOnceAndNotRetriedForThatPlace) {
    MapRenderQueue queue(render());
    QSignalSpy failed(&queue, &MapRenderQueue::mapFailed);
    EXPECT_EQ(queue.mapFor(0, Tokyo(300, 999)), nullptr);
    gate_.release();
    ASSERT_TRUE(failed.wait(signalWaitMs));
    EXPECT_TRUE(failed.last().at(1).toString().contains(QStringLiteral("countries-10m.json")));
    // Neither the same map nor another size of it is drawn again.
    EXPECT_EQ(queue.mapFor(0, Tokyo(300, 999)), nullptr);
    EXPECT_EQ(queue.mapFor(0, Tokyo(600, 999)), nullptr);
    EXPECT_EQ(drawn().size(), 1U);
    // Another radius is tried.
    QSignalSpy ready(&queue, &MapRenderQueue::mapReady);
    queue.mapFor(0, Tokyo(300, 3000));
    gate_.release();
    ASSERT_TRUE(ready.wait(signalWaitMs));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_NE(queue.mapFor(0, Tokyo(300, 3000)), nullptr);
}

TEST_F(MapRenderQueueTest, ClosingWhileDrawingWaitsForTheWorker) {
    auto queue = std::make_unique<MapRenderQueue>(render());
    queue->mapFor(0, Tokyo(300));
    gate_.release();
    queue.reset();
    EXPECT_EQ(drawn().size(), 1U);
}

} // namespace
