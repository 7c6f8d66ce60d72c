// The station map's scene drawn by the GDI+ canvas: areas under the odd-even rule, and labels
// where the text metrics the label layout uses say they are.

#include "win32/map/GdiplusSceneCanvas.h"

#include "tests/win32/map/GdiplusEnvironment.h"
#include "win32/map/GdiplusTextMetrics.h"

#include <gtest/gtest.h>

namespace quelvo::win32 {
namespace {

[[maybe_unused]] ::testing::Environment* const gdiplusEnvironment =
    ::testing::AddGlobalTestEnvironment(new test::GdiplusEnvironment);

constexpr geo::Colour land{0, 160, 0, 255};
constexpr geo::Colour ink{0, 0, 0, 255};

geo::Polyline Square(double from, double to) {
    return {{from, from}, {to, from}, {to, to}, {from, to}};
}

geo::Colour PixelOf(Gdiplus::Bitmap& bitmap, int x, int y) {
    Gdiplus::Color colour;
    bitmap.GetPixel(x, y, &colour);
    return {colour.GetR(), colour.GetG(), colour.GetB(), colour.GetA()};
}

TEST(GdiplusSceneCanvasTest, AreasFillUnderTheOddEvenRule) {
    geo::MapScene scene{100, 12, {}};
    // Inside one: filled; inside two: a hole; inside three: filled again.
    scene.ops.push_back(
        geo::FillArea{{Square(10, 90), Square(30, 70)}, {geo::Circle{{50, 50}, 10}}, land});
    const std::unique_ptr<Gdiplus::Bitmap> drawn = win32::PaintScene(scene);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->GetWidth(), 100U);
    EXPECT_EQ(PixelOf(*drawn, 20, 20), land);
    EXPECT_EQ(PixelOf(*drawn, 35, 35).alpha, 0);
    EXPECT_EQ(PixelOf(*drawn, 50, 50), land);
    EXPECT_EQ(PixelOf(*drawn, 5, 5).alpha, 0);
}

TEST(GdiplusSceneCanvasTest, TextMetricsGrowWithTextAndSize) {
    const win32::GdiplusTextMetrics metrics;
    const geo::TextExtent small = metrics.measure("Tokyo", 10);
    const geo::TextExtent large = metrics.measure("Tokyo", 20);
    EXPECT_GT(small.width, 0);
    EXPECT_GT(large.width, small.width * 1.5);
    EXPECT_GT(metrics.measure("Tokyo Tokyo", 10).width, small.width * 1.5);
    EXPECT_EQ(metrics.measure("", 10).width, 0);
    EXPECT_GT(small.ascent, 0);
    EXPECT_LT(small.ascent, small.height);
    EXPECT_NEAR(large.height, 2 * small.height, 1);
}

// A label's ink lies within the box the metrics give from its baseline, and not outside it.
TEST(GdiplusSceneCanvasTest, ALabelLiesWhereItsMetricsSay) {
    const win32::GdiplusTextMetrics metrics;
    const geo::TextExtent extent = metrics.measure("HHHH", 20);
    const geo::Point baseline{10, 40};
    geo::MapScene scene{100, 20, {}};
    scene.ops.push_back(geo::Label{"HHHH", baseline, ink});
    const std::unique_ptr<Gdiplus::Bitmap> drawn = win32::PaintScene(scene);
    ASSERT_NE(drawn, nullptr);
    int inked = 0;
    int stray = 0;
    const double top = baseline.y - extent.ascent;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (PixelOf(*drawn, x, y).alpha < 128) {
                continue;
            }
            const bool inside = x >= baseline.x - 1 && x <= baseline.x + extent.width + 1 &&
                                y >= top - 1 && y <= baseline.y + 1;
            (inside ? inked : stray) += 1;
        }
    }
    EXPECT_GT(inked, 20);
    EXPECT_EQ(stray, 0);
}

} // namespace
} // namespace quelvo::win32
