// The grey line as the Win32 window paints it: a real station map drawn by the GDI+ render
// function, the overlay drawn over it by the map painter into a DIB section, and the pixels
// read back where the place under them has the Sun up or down by more than a margin.

#include "astro/GreyLineScene.h"
#include "presenter/map/MapPaint.h"
#include "tests/support/GreyLineSamples.h"
#include "tests/win32/map/DibCanvas.h"
#include "tests/win32/map/GdiplusEnvironment.h"
#include "win32/map/GdiMapPainter.h"
#include "win32/map/GdiplusDrawnMap.h"

#include <gtest/gtest.h>

namespace quelvo::win32 {
namespace {

[[maybe_unused]] ::testing::Environment* const gdiplusEnvironment =
    ::testing::AddGlobalTestEnvironment(new test::GdiplusEnvironment);

constexpr int side = 500;

void Paint(test::DibCanvas& canvas, Gdiplus::Bitmap& map, const geo::MapScene* overlay) {
    presenter::MapPaint plan;
    plan.pictureAt = presenter::PixelPoint{0, 0};
    plan.pictureSize = {side, side};
    GdiMapPainter().draw(canvas.dc(), {side, side}, plan, nullptr, &map, overlay);
}

class GreyLineOverlayTest : public ::testing::TestWithParam<test::GreyLineCase> {};

TEST_P(GreyLineOverlayTest, TheShadedSideIsWhereTheSunIsDown) {
    const test::GreyLineCase& c = GetParam();
    const presenter::RenderResult drawn =
        GdiplusDrawnMap::render(test::GreyLineMapOf(c, side, QUELVO_WORLD_ATLAS_DIR));
    ASSERT_NE(drawn.map, nullptr) << drawn.error;
    Gdiplus::Bitmap& map = *BitmapOf(drawn.map.get());
    const geo::MapScene overlay = astro::GreyLineScene(test::GreyLineFrame(c, side), c.when);
    test::DibCanvas plain(side, side, RGB(0, 0, 0));
    test::DibCanvas shaded(side, side, RGB(0, 0, 0));
    ASSERT_TRUE(plain.valid() && shaded.valid());
    Paint(plain, map, nullptr);
    Paint(shaded, map, &overlay);
    const auto reader = [](const test::DibCanvas& canvas) {
        return [&canvas](int x, int y) {
            const COLORREF colour = canvas.pixel(x, y);
            return test::ReadPixel{static_cast<std::uint32_t>(colour),
                                   GetRValue(colour) + GetGValue(colour) + GetBValue(colour)};
        };
    };
    test::ExpectShadeOnlyAtNight(c, side, reader(plain), reader(shaded));
}

INSTANTIATE_TEST_SUITE_P(Times, GreyLineOverlayTest, ::testing::ValuesIn(test::GreyLineCases()),
                         [](const ::testing::TestParamInfo<test::GreyLineCase>& info) {
                             return test::GreyLineCaseName(info.param);
                         });

} // namespace
} // namespace quelvo::win32
