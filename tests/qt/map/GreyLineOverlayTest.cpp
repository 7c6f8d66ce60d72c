// The grey line as the window paints it: a real station map drawn by the Qt canvas, the
// overlay drawn over it by the map painter, and the pixels read back where the place under
// them has the Sun up or down by more than a margin. Shaded pixels are the night side.

#include "astro/BodyPosition.h"
#include "astro/GreyLineScene.h"
#include "geo/StationProjection.h"
#include "presenter/map/MapPaint.h"
#include "qt/map/MapPainter.h"
#include "qt/map/StationMapImage.h"
#include "tests/support/GuiEnvironment.h"

#include <QPainter>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>

namespace quelvo::qt {
namespace {

[[maybe_unused]] ::testing::Environment* const guiEnvironment =
    ::testing::AddGlobalTestEnvironment(new test::GuiEnvironment);

using namespace std::chrono;

constexpr int side = 500;
// Away from the terminator, the twilight line and their antialiasing, and from the rim marks.
constexpr double marginDegrees = 2.5;
constexpr double rimShare = 0.9;
constexpr int sampleStep = 20;

struct Case {
    const char* name;
    geo::LatLon station;
    double radiusKm;
    system_clock::time_point when;
};

const Case cases[] = {
    {"equinox noon at Greenwich, London's world",
     {51.5, -0.1},
     20000,
     sys_days{2027y / March / 20} + 12h},
    {"June solstice, Tokyo's world", {35.68, 139.77}, 20000, sys_days{2027y / June / 21} + 9h},
    {"December solstice, Sydney's region",
     {-33.87, 151.21},
     5000,
     sys_days{2027y / December / 21} + 8h},
    {"December solstice, Tromso's world",
     {69.65, 18.96},
     20000,
     sys_days{2027y / December / 21} + 11h},
};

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

class GreyLineOverlayTest : public ::testing::TestWithParam<Case> {};

TEST_P(GreyLineOverlayTest, TheShadedSideIsWhereTheSunIsDown) {
    const Case& c = GetParam();
    geo::StationMapSpec spec;
    spec.station = c.station;
    spec.radiusKm = c.radiusKm;
    spec.side = side;
    spec.dataFolder = QUELVO_WORLD_ATLAS_DIR;
    const StationMapImage map = RenderStationMap(spec);
    ASSERT_TRUE(map.error.isEmpty()) << map.error.toStdString();
    const geo::MapFrame frame{c.station, c.radiusKm, side};
    const geo::MapScene overlay = astro::GreyLineScene(frame, c.when);
    const QImage plain = Paint(map.image, nullptr);
    const QImage shaded = Paint(map.image, &overlay);

    bool sawDay = false;
    bool sawNight = false;
    for (int y = sampleStep / 2; y < side; y += sampleStep) {
        for (int x = sampleStep / 2; x < side; x += sampleStep) {
            if (std::hypot(x - frame.centre(), y - frame.centre()) > rimShare * side / 2) {
                continue;
            }
            const auto under = geo::PlaceAtPixel(frame, {double(x), double(y)});
            ASSERT_TRUE(under.has_value());
            const double elevation = astro::BodyPosition(astro::Body::sun, under->place, 0, c.when,
                                                         astro::Refraction::none)
                                         .elevation;
            if (std::fabs(elevation) < marginDegrees ||
                std::fabs(elevation - astro::civilTwilightDegrees) < marginDegrees) {
                continue;
            }
            const bool night = elevation < 0;
            (night ? sawNight : sawDay) = true;
            const QColor before = plain.pixelColor(x, y);
            const QColor after = shaded.pixelColor(x, y);
            if (night) {
                EXPECT_LT(after.lightness(), before.lightness())
                    << x << "," << y << " (" << under->place.lat << ", " << under->place.lon
                    << ") Sun at " << elevation;
            } else {
                EXPECT_EQ(after, before) << x << "," << y << " (" << under->place.lat << ", "
                                         << under->place.lon << ") Sun at " << elevation;
            }
        }
    }
    // The cases are chosen to cross the grey line.
    EXPECT_TRUE(sawDay);
    EXPECT_TRUE(sawNight);
}

INSTANTIATE_TEST_SUITE_P(Times, GreyLineOverlayTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) {
                                     name += *p;
                                 }
                             }
                             return name;
                         });

} // namespace
} // namespace quelvo::qt
