#include "qt/map/StationMapImage.h"
#include "tests/support/GuiEnvironment.h"

#include <gtest/gtest.h>
#include <thread>

namespace quelvo::geo {
namespace {

[[maybe_unused]] ::testing::Environment* const guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new test::GuiEnvironment);

// The window draws its maps on a worker thread; the projection itself runs on every core.
TEST(StationMapThreadTest, DrawsTheSameOnAWorkerThread) {
    StationMapSpec spec;
    spec.station = {51.51, -0.13};
    spec.radiusKm = 8000;
    spec.side = 300;
    spec.dataFolder = QUELVO_WORLD_ATLAS_DIR;
    qt::StationMapImage there;
    std::thread worker([&] { there = qt::RenderStationMap(spec); });
    worker.join();
    const qt::StationMapImage here = qt::RenderStationMap(spec);
    ASSERT_FALSE(there.image.isNull()) << there.error.toStdString();
    EXPECT_EQ(here.image, there.image);
    // Another station at once on two threads, nothing kept for it yet.
    spec.station = {-33.92, 18.42};
    qt::StationMapImage first;
    qt::StationMapImage second;
    std::thread a([&] { first = qt::RenderStationMap(spec); });
    std::thread b([&] { second = qt::RenderStationMap(spec); });
    a.join();
    b.join();
    ASSERT_FALSE(first.image.isNull());
    EXPECT_EQ(first.image, second.image);
}

} // namespace
} // namespace quelvo::geo
