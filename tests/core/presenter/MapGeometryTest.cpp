#include "presenter/map/MapGeometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quelvo::presenter {

std::ostream& operator<<(std::ostream& out, PixelPoint point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& out, PixelSize size) {
    return out << size.width << " x " << size.height;
}

namespace {

struct FitCase {
    PixelSize client;
    PixelSize natural;
    double scale;
    PixelSize drawn;
    PixelPoint centre;
    double radius;
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << "client " << c.client << ", picture " << c.natural;
}

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, DrawnSizeCentreAndRadius) {
    const FitCase& c = GetParam();
    const std::optional<MapFit> fit = FitMap(c.client, c.natural);
    ASSERT_TRUE(fit.has_value());
    EXPECT_DOUBLE_EQ(fit->scale, c.scale);
    EXPECT_EQ(fit->drawn, c.drawn);
    EXPECT_EQ(MapCentre(fit->drawn), c.centre);
    EXPECT_NEAR(NeedleRadius(*fit), c.radius, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FitTest,
    ::testing::Values(
        // The height ratio wins.
        FitCase{{600, 500}, {800, 600}, 600.0 / 407, {542, 407}, {286, 281}, 203.5},
        // Taller than wide: the radius is half the drawn width.
        FitCase{{600, 500}, {300, 600}, 600.0 / 407, {203, 407}, {116, 281}, 101.75},
        // The width ratio wins.
        FitCase{{400, 600}, {400, 400}, 400.0 / 370, {370, 370}, {200, 263}, 185},
        // 100 / (100 / 83) is just below 83 in double precision and truncates to 82.
        FitCase{{200, 176}, {100, 100}, 100.0 / 83, {82, 82}, {56, 119}, 41.5},
        // Equal ratios: the same scale whichever is taken.
        FitCase{{430, 393}, {800, 600}, 2.0, {400, 300}, {215, 228}, 150},
        // A picture smaller than the box is enlarged.
        FitCase{{630, 693}, {60, 40}, 0.1, {600, 400}, {315, 278}, 200}));

TEST(MapBoxTest, KeepsMarginsAroundTheMap) {
    const MapBox box = MapBoxOf({600, 500});
    EXPECT_EQ(box.left, 15);
    EXPECT_EQ(box.top, 78);
    EXPECT_EQ(box.width, 570);
    EXPECT_EQ(box.height, 407);
}

TEST(SquareMapSideTest, IsTheShorterSideOfTheBox) {
    EXPECT_EQ(SquareMapSide({600, 500}), 407);
    EXPECT_EQ(SquareMapSide({400, 600}), 370);
    EXPECT_EQ(SquareMapSide({30, 500}), 0);
}

struct NoMapCase {
    PixelSize client;
    PixelSize natural;
};

void PrintTo(const NoMapCase& c, std::ostream* out) {
    *out << "client " << c.client << ", picture " << c.natural;
}

class NoMapTest : public ::testing::TestWithParam<NoMapCase> {};

TEST_P(NoMapTest, DrawsNothing) {
    EXPECT_FALSE(FitMap(GetParam().client, GetParam().natural).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    EmptyBoxOrPicture, NoMapTest,
    ::testing::Values(NoMapCase{{30, 500}, {800, 600}}, NoMapCase{{600, 93}, {800, 600}},
                      NoMapCase{{30, 93}, {800, 600}}, NoMapCase{{0, 0}, {800, 600}},
                      NoMapCase{{-20, 600}, {800, 600}}, NoMapCase{{600, 40}, {800, 600}},
                      NoMapCase{{600, 500}, {0, 600}}, NoMapCase{{600, 500}, {800, 0}}));

TEST(MapFitTest, SmallestBoxDrawsAtMostOnePixel) {
    const std::optional<MapFit> fit = FitMap({31, 94}, {800, 600});
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(fit->drawn, (PixelSize{1, 0}));
}

struct NeedleCase {
    PixelSize client;
    PixelSize natural;
    int bearing;
    PixelPoint end;
};

void PrintTo(const NeedleCase& c, std::ostream* out) {
    *out << "client " << c.client << ", picture " << c.natural << ", bearing " << c.bearing;
}

class NeedleTest : public ::testing::TestWithParam<NeedleCase> {};

TEST_P(NeedleTest, EndsWhereTheBearingPoints) {
    const NeedleCase& c = GetParam();
    const std::optional<MapFit> fit = FitMap(c.client, c.natural);
    ASSERT_TRUE(fit.has_value());
    EXPECT_EQ(NeedleEnd(*fit, c.bearing), c.end) << "bearing " << c.bearing;
}

INSTANTIATE_TEST_SUITE_P(Bearings, NeedleTest,
                         ::testing::Values(NeedleCase{{600, 500}, {800, 600}, 0, {286, 78}},
                                           NeedleCase{{600, 500}, {800, 600}, 45, {430, 137}},
                                           NeedleCase{{600, 500}, {800, 600}, 90, {489, 281}},
                                           NeedleCase{{600, 500}, {800, 600}, 180, {286, 484}},
                                           NeedleCase{{600, 500}, {800, 600}, 270, {82, 281}},
                                           NeedleCase{{600, 500}, {800, 600}, 359, {282, 78}},
                                           NeedleCase{{600, 500}, {300, 600}, 0, {116, 179}},
                                           NeedleCase{{600, 500}, {300, 600}, 90, {218, 281}},
                                           NeedleCase{{600, 500}, {300, 600}, 180, {116, 383}},
                                           NeedleCase{{600, 500}, {300, 600}, 270, {15, 281}},
                                           NeedleCase{{400, 600}, {400, 400}, 0, {200, 78}},
                                           NeedleCase{{400, 600}, {400, 400}, 90, {385, 263}}));

struct LineCase {
    const char* name;
    PixelPoint from;
    PixelPoint to;
    std::vector<PixelPoint> pixels;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class OnePixelLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(OnePixelLineTest, LeavesOutTheLastPixel) {
    EXPECT_EQ(OnePixelLine(GetParam().from, GetParam().to), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, OnePixelLineTest,
    ::testing::Values(LineCase{"right", {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
                      LineCase{"up", {5, 5}, {5, 2}, {{5, 5}, {5, 4}, {5, 3}}},
                      LineCase{"left", {5, 5}, {2, 5}, {{5, 5}, {4, 5}, {3, 5}}},
                      LineCase{"down_left_diagonal", {3, 3}, {0, 6}, {{3, 3}, {2, 4}, {1, 5}}},
                      LineCase{"shallow", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
                      LineCase{"steep_up", {0, 0}, {-1, -3}, {{0, 0}, {0, -1}, {-1, -2}}},
                      LineCase{"one_step", {7, 7}, {8, 8}, {{7, 7}}},
                      LineCase{"one_point", {7, 7}, {7, 7}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Clicking where the needle ends gives back the needle's bearing, within the pixel
// truncation of both, for every whole bearing.
TEST(NeedleClickTest, ClickOnTheNeedleEndGivesItsBearing) {
    for (const PixelSize natural : {PixelSize{800, 600}, PixelSize{300, 600}}) {
        const std::optional<MapFit> fit = FitMap({600, 500}, natural);
        ASSERT_TRUE(fit.has_value());
        for (int bearing = 0; bearing < 360; ++bearing) {
            const std::optional<double> clicked =
                ClickBearing(NeedleEnd(*fit, bearing), fit->drawn);
            if (!clicked) {
                continue; // the end of a needle across the whole width lies just off the map
            }
            const double off = std::remainder(*clicked - bearing, 360.0);
            EXPECT_LE(std::abs(off), 1.0) << "bearing " << bearing << " clicked " << *clicked;
        }
    }
}

struct ClickCase {
    const char* name;
    PixelPoint click;
    double bearing;
    double tolerance;
    int shown;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.name;
}

class ClickTest : public ::testing::TestWithParam<ClickCase> {};

// The map of the first layout: drawn 542 x 407, centre (286, 281).
constexpr PixelSize drawnMap{542, 407};

TEST_P(ClickTest, GivesTheBearingFromTheCentre) {
    const ClickCase& c = GetParam();
    const std::optional<double> bearing = ClickBearing(c.click, drawnMap);
    ASSERT_TRUE(bearing.has_value()) << c.name;
    EXPECT_NEAR(*bearing, c.bearing, c.tolerance) << c.name;
    EXPECT_EQ(static_cast<int>(*bearing), c.shown) << c.name;
    EXPECT_GE(*bearing, 0.0);
    EXPECT_LT(*bearing, 360.0);
}

INSTANTIATE_TEST_SUITE_P(
    AroundTheCentre, ClickTest,
    ::testing::Values(ClickCase{"centre", {286, 281}, 90, 1e-12, 90},
                      ClickCase{"above", {286, 181}, 0.00000075, 1e-8, 0},
                      ClickCase{"right", {386, 281}, 90, 1e-12, 90},
                      ClickCase{"below", {286, 381}, 179.99999924, 1e-8, 179},
                      ClickCase{"left", {186, 281}, 269.99999848, 1e-8, 269},
                      ClickCase{"up right", {386, 181}, 45.00000037, 1e-8, 45},
                      ClickCase{"down right", {386, 381}, 134.99999962, 1e-8, 134},
                      ClickCase{"down left", {186, 381}, 224.99999886, 1e-8, 224},
                      ClickCase{"up left", {186, 181}, 315.00000113, 1e-8, 315},
                      ClickCase{"1 left 100 up", {285, 181}, 359.427, 0.001, 359},
                      // The corners of the map are taken: 271 left and 203 up of the
                      // centre, 270 right and 203 down.
                      ClickCase{"top-left pixel", {15, 78}, 306.836, 0.001, 306},
                      ClickCase{"bottom-right pixel", {556, 484}, 126.937, 0.001, 126}));

struct IgnoredClick {
    const char* name;
    PixelPoint click;
    PixelSize drawn;
};

void PrintTo(const IgnoredClick& c, std::ostream* out) {
    *out << c.name;
}

class IgnoredClickTest : public ::testing::TestWithParam<IgnoredClick> {};

TEST_P(IgnoredClickTest, IsNotTaken) {
    EXPECT_FALSE(ClickBearing(GetParam().click, GetParam().drawn).has_value()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    OffTheMap, IgnoredClickTest,
    ::testing::Values(IgnoredClick{"button row", {286, 77}, drawnMap},
                      IgnoredClick{"top of the window", {286, 0}, drawnMap},
                      IgnoredClick{"left margin", {14, 281}, drawnMap},
                      IgnoredClick{"left edge", {0, 281}, drawnMap},
                      IgnoredClick{"right of the map", {557, 281}, drawnMap},
                      IgnoredClick{"below the map", {286, 485}, drawnMap},
                      IgnoredClick{"negative", {-1, -1}, drawnMap},
                      IgnoredClick{"nothing drawn, at the corner", {15, 78}, {0, 0}},
                      IgnoredClick{"nothing drawn, mid-window", {286, 281}, {0, 0}},
                      IgnoredClick{"no height drawn", {15, 78}, {542, 0}}));

} // namespace
} // namespace quelvo::presenter
