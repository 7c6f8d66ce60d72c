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

int Brightness(COLORREF colour) {
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
}

class GreyLineOverlayTest : public ::testing::TestWithParam<test::GreyLineCase> {};

TEST_P(GreyLineOverlayTest, TheShadedSideIsWhereTheSunIsDown) {
    const test::GreyLineCase& c = GetParam();
    geo::StationMapSpec spec;
    spec.station = c.station;
    spec.radiusKm = c.radiusKm;
    spec.side = side;
    spec.dataFolder = QUELVO_WORLD_ATLAS_DIR;
    const presenter::RenderResult drawn = GdiplusDrawnMap::render(spec);
    ASSERT_NE(drawn.map, nullptr) << drawn.error;
    Gdiplus::Bitmap& map = *BitmapOf(drawn.map.get());
    const geo::MapFrame frame{c.station, c.radiusKm, side};
    const geo::MapScene overlay = astro::GreyLineScene(frame, c.when);
    test::DibCanvas plain(side, side, RGB(0, 0, 0));
    test::DibCanvas shaded(side, side, RGB(0, 0, 0));
    ASSERT_TRUE(plain.valid() && shaded.valid());
    Paint(plain, map, nullptr);
    Paint(shaded, map, &overlay);

    bool sawDay = false;
    bool sawNight = false;
    for (const test::GreyLineSample& s : test::GreyLineSamples(frame, c.when)) {
        (s.night ? sawNight : sawDay) = true;
        const COLORREF before = plain.pixel(s.x, s.y);
        const COLORREF after = shaded.pixel(s.x, s.y);
        if (s.night) {
            EXPECT_LT(Brightness(after), Brightness(before))
                << s.x << "," << s.y << " (" << s.place.lat << ", " << s.place.lon << ") Sun at "
                << s.sunElevation;
        } else {
            EXPECT_EQ(after, before) << s.x << "," << s.y << " (" << s.place.lat << ", "
                                     << s.place.lon << ") Sun at " << s.sunElevation;
        }
    }
    // The cases are chosen to cross the grey line.
    EXPECT_TRUE(sawDay);
    EXPECT_TRUE(sawNight);
}

INSTANTIATE_TEST_SUITE_P(Times, GreyLineOverlayTest, ::testing::ValuesIn(test::GreyLineCases()),
                         [](const ::testing::TestParamInfo<test::GreyLineCase>& info) {
                             return test::GreyLineCaseName(info.param);
                         });

} // namespace
} // namespace quelvo::win32
