#include "geo/Locator.h"

#include <gtest/gtest.h>
#include <string>

namespace quelvo::geo {
namespace {

struct CentreCase {
    std::string locator;
    LatLon centre;
    std::string canonical; // the same square written back in the usual case
};

void PrintTo(const CentreCase& c, std::ostream* out) {
    *out << '"' << c.locator << '"';
}

class LocatorCentreTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(LocatorCentreTest, NamesTheCentreOfItsSquareAndComesBack) {
    const CentreCase& c = GetParam();
    const auto centre = LocatorToLatLon(c.locator);
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->lat, c.centre.lat, 1e-9);
    EXPECT_NEAR(centre->lon, c.centre.lon, 1e-9);
    EXPECT_EQ(LatLonToLocator(*centre, static_cast<int>(c.locator.size())), c.canonical);
}

INSTANTIATE_TEST_SUITE_P(
    Squares, LocatorCentreTest,
    ::testing::Values(
        // Fields are 20 x 10 degrees, squares 2 x 1, subsquares 5' x 2.5', then 30" x 15".
        CentreCase{"AA", {-85, -170}, "AA"}, CentreCase{"RR", {85, 170}, "RR"},
        CentreCase{"AA00aa", {-90 + 1.0 / 48, -180 + 1.0 / 24}, "AA00aa"},
        CentreCase{"RR99xx", {90 - 1.0 / 48, 180 - 1.0 / 24}, "RR99xx"},
        CentreCase{"AA00aa00", {-90 + 1.0 / 480, -180 + 1.0 / 240}, "AA00aa00"},
        CentreCase{"RR99xx99", {90 - 1.0 / 480, 180 - 1.0 / 240}, "RR99xx99"},
        CentreCase{"PM95", {35.5, 139}, "PM95"},
        CentreCase{"pm95VQ", {35 + 16 / 24.0 + 1.0 / 48, 138 + 21 / 12.0 + 1.0 / 24}, "PM95vq"},
        CentreCase{
            "Pm95vQ12",
            {35 + 16 / 24.0 + 2 / 240.0 + 1.0 / 480, 138 + 21 / 12.0 + 1 / 120.0 + 1.0 / 240},
            "PM95vq12"},
        CentreCase{"JJ00aa", {1.0 / 48, 1.0 / 24}, "JJ00aa"},
        CentreCase{"io91wm", {51 + 12 / 24.0 + 1.0 / 48, -2 + 22 / 12.0 + 1.0 / 24}, "IO91wm"}));

TEST(LocatorRefusalTest, RefusesWhatIsNotALocator) {
    const char* const refused[] = {
        "",           // empty
        "A",          // odd length
        "PM9",        // odd length
        "PM95v",      // odd length
        "PM95vq1",    // odd length
        "PM95vq12ab", // longer than 8
        "SA00",       // field letters run A..R
        "AS00",       //
        "@A00",       // just below A
        "AA0A",       // squares are digits
        "A0AA",       // fields are letters
        "AA00ya",     // subsquare letters run a..x
        "AA00ay",     //
        "AA00aa0a",   // extended squares are digits
        "AA00aa:0",   // just past 9
        "PM 95",      // a blank inside
        "ＰＭ95",     // wide letters
    };
    for (const char* text : refused) {
        EXPECT_FALSE(LocatorToLatLon(text).has_value()) << '"' << text << '"';
    }
}

struct PlaceCase {
    LatLon place;
    int characters;
    std::string locator;
};

TEST(LatLonToLocatorTest, NamesTheSquareHoldingThePlace) {
    const PlaceCase cases[] = {
        {{35.68, 139.77}, 8, "PM95vq23"}, // Tokyo
        {{35.68, 139.77}, 6, "PM95vq"},
        {{35.68, 139.77}, 7, "PM95vq"}, // odd counts round down
        {{35.68, 139.77}, 12, "PM95vq23"},
        {{35.68, 139.77}, 1, "PM"},
        {{-90, -180}, 8, "AA00aa00"},
        {{90, 180}, 8, "RR99xx99"}, // the edges fall into the last square
        {{0, 0}, 6, "JJ00aa"},      // a corner belongs to the square that starts there
        {{-0.0001, -0.0001}, 6, "II99xx"},
        {{40.42, -3.70 + 360}, 4, "IN80"}, // longitude taken round the circle
        {{-33.87, 151.21}, 6, "QF56od"},   // Sydney
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(LatLonToLocator(c.place, c.characters), c.locator)
            << c.place.lat << ", " << c.place.lon << " in " << c.characters;
    }
}

} // namespace
} // namespace quelvo::geo
