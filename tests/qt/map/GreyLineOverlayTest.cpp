// The grey line as the Qt window paints it: a real station map drawn by the Qt canvas, the
// overlay drawn over it by the map painter, and the pixels read back where the place under
// them has the Sun up or down by more than a margin. Shaded pixels are the night side.

#include "astro/GreyLineScene.h"
#include "presenter/map/MapPaint.h"
#include "qt/map/MapPainter.h"
#include "qt/map/StationMapImage.h"
#include "tests/support/GreyLineSamples.h"
#include "tests/support/GuiEnvironment.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace quelvo::qt {
namespace {

[[maybe_unused]] ::testing::Environment* const guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new test::GuiEnvironment);

constexpr int side = 500;

QImage Paint(const QImage& map, const geo::MapScene* overlay) {
    QImage drawn(map.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&drawn);
    presenter::MapPaint plan;
    plan.pictureAt = presenter::PixelPoint{0, 0};
    plan.pictureSize = {map.width(), map.height()};
    MapPainter().draw(painter, map.size(), plan, QBrush(Qt::black), &map, overlay);
    painter.end();
    return drawn;
}

class GreyLineOverlayTest : public ::testing::TestWithParam<test::GreyLineCase> {};

TEST_P(GreyLineOverlayTest, TheShadedSideIsWhereTheSunIsDown) {
    const test::GreyLineCase& c = GetParam();
    const StationMapImage map =
        RenderStationMap(test::GreyLineMapOf(c, side, QUELVO_WORLD_ATLAS_DIR));
    ASSERT_TRUE(map.error.isEmpty()) << map.error.toStdString();
    const geo::MapScene overlay = astro::GreyLineScene(test::GreyLineFrame(c, side), c.when);
    const QImage plain = Paint(map.image, nullptr);
    const QImage shaded = Paint(map.image, &overlay);
    const auto reader = [](const QImage& image) {
        return [&image](int x, int y) {
            const QColor colour = image.pixelColor(x, y);
            return test::ReadPixel{static_cast<std::uint32_t>(colour.rgba()), colour.lightness()};
        };
    };
    test::ExpectShadeOnlyAtNight(c, side, reader(plain), reader(shaded));
}

INSTANTIATE_TEST_SUITE_P(Times, GreyLineOverlayTest, ::testing::ValuesIn(test::GreyLineCases()),
                         [](const ::testing::TestParamInfo<test::GreyLineCase>& info) {
                             return test::GreyLineCaseName(info.param);
                         });

} // namespace
} // namespace quelvo::qt
