// Bearings and distances as the operator reads them.

#include "station/PathText.h"

#include <gtest/gtest.h>

using namespace quelvo::station;

namespace {

TEST(PathText, BearingsToOneDecimalWithinAFullTurn) {
    const struct {
        double bearing;
        const char* text;
    } cases[] = {{25.14, "25.1°"}, {336.25, "336.3°"}, {359.96, "0.0°"},
                 {-0.04, "0.0°"},  {-90.0, "270.0°"},  {0.0, "0.0°"}};
    for (const auto& c : cases) {
        EXPECT_EQ(BearingText(c.bearing), c.text) << c.bearing;
    }
}

TEST(PathText, DistancesInWholeKilometresWithThousands) {
    const struct {
        double km;
        const char* text;
    } cases[] = {{0.4, "0 km"},          {999.6, "1,000 km"}, {10870.4, "10,870 km"},
                 {29204.0, "29,204 km"}, {123.0, "123 km"},   {1234567.0, "1,234,567 km"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DistanceText(c.km), c.text) << c.km;
    }
}

TEST(PathText, ThePointerShowsBearingDistanceAndSubsquare) {
    const quelvo::geo::PixelPlace under{{51.5, -0.12}, 330.04, 9580.4, true};
    EXPECT_EQ(PointerText(under), "方位 330.0°  距離 9,580 km  IO91wm");
}

} // namespace
