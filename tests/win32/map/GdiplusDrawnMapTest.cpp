// The station map drawn end to end by the Win32 render function from the real atlas files: a
// square of its side with land, sea and the world's rim, or an error and no map.

#include "win32/map/GdiplusDrawnMap.h"

#include "tests/support/TempFolder.h"
#include "tests/win32/map/GdiplusEnvironment.h"

#include <gtest/gtest.h>

namespace quelvo::win32 {
namespace {

[[maybe_unused]] ::testing::Environment* const gdiplusEnvironment =
    ::testing::AddGlobalTestEnvironment(new test::GdiplusEnvironment);

geo::StationMapSpec Tokyo(const std::filesystem::path& dataFolder) {
    geo::StationMapSpec spec;
    spec.station = {35.68, 139.77};
    spec.name = "Tokyo";
    spec.radiusKm = 20000;
    spec.side = 300;
    spec.dataFolder = dataFolder;
    return spec;
}

bool Is(Gdiplus::Bitmap& bitmap, int x, int y, geo::Colour colour) {
    Gdiplus::Color pixel;
    bitmap.GetPixel(x, y, &pixel);
    return pixel.GetR() == colour.red && pixel.GetG() == colour.green &&
           pixel.GetB() == colour.blue;
}

TEST(GdiplusDrawnMapTest, DrawsLandSeaAndTheRimFromTheAtlas) {
    const presenter::RenderResult drawn =
        win32::GdiplusDrawnMap::render(Tokyo(QUELVO_WORLD_ATLAS_DIR));
    ASSERT_NE(drawn.map, nullptr) << drawn.error;
    Gdiplus::Bitmap& bitmap = *win32::BitmapOf(drawn.map.get());
    ASSERT_EQ(bitmap.GetWidth(), 300U);
    ASSERT_EQ(bitmap.GetHeight(), 300U);
    const geo::StationMapPalette& palette = geo::MapPalette();
    EXPECT_TRUE(Is(bitmap, 0, 0, palette.outside));
    EXPECT_TRUE(Is(bitmap, 299, 299, palette.outside));
    int land = 0;
    int sea = 0;
    for (int y = 0; y < 300; y += 3) {
        for (int x = 0; x < 300; x += 3) {
            land += Is(bitmap, x, y, palette.land) ? 1 : 0;
            sea += Is(bitmap, x, y, palette.sea) ? 1 : 0;
        }
    }
    // The whole world within 20,000 km: more sea than land, and plenty of both.
    EXPECT_GT(land, 500);
    EXPECT_GT(sea, land);
}

TEST(GdiplusDrawnMapTest, AMissingAtlasIsAnErrorAndNoMap) {
    const test::TempFolder empty;
    const presenter::RenderResult drawn = win32::GdiplusDrawnMap::render(Tokyo(empty.path()));
    EXPECT_EQ(drawn.map, nullptr);
    EXPECT_FALSE(drawn.error.empty());
    EXPECT_EQ(win32::BitmapOf(nullptr), nullptr);
}

} // namespace
} // namespace quelvo::win32
