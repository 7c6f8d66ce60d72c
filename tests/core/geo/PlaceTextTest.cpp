#include "geo/PlaceText.h"

#include "geo/ReferencePlaces.h"

#include <gtest/gtest.h>
#include <string>

namespace quelvo::geo {
namespace {

struct Accepted {
    std::string text;
    LatLon place;
};

TEST(ParsePlaceTest, AcceptsPairsLocatorsAndNames) {
    const Accepted cases[] = {
        {"35.68,139.77", {35.68, 139.77}}, {" -33.87 , +151.21 ", {-33.87, 151.21}},
        {"90,-180", {90, -180}},           {"PM95", {35.5, 139}},
        {" pm95 ", {35.5, 139}},           {"JJ", {5, 10}},
        {"tokyo", {35.68, 139.77}},        {"New York", {40.71, -74.01}},
        {"ロンドン", {51.51, -0.13}},
    };
    for (const Accepted& c : cases) {
        const ParsedPlace parsed = ParsePlace(c.text);
        ASSERT_TRUE(parsed.place.has_value()) << c.text << ": " << parsed.error;
        EXPECT_NEAR(parsed.place->lat, c.place.lat, 1e-9) << c.text;
        EXPECT_NEAR(parsed.place->lon, c.place.lon, 1e-9) << c.text;
        EXPECT_TRUE(parsed.error.empty()) << c.text;
    }
}

struct Refused {
    std::string text;
    std::string field; // a word the message must hold
};

TEST(ParsePlaceTest, RefusesWithAMessageNamingTheField) {
    const Refused cases[] = {
        {"91,0", "緯度"},     {"-90.5,0", "緯度"}, {"0,180.01", "経度"}, {"0,-181", "経度"},
        {"north,0", "緯度"},  {"0,east", "経度"},  {"1e999,0", "緯度"},  {"nan,0", "緯度"},
        {",10", "緯度"},      {"10,", "経度"},     {"1,2,3", "コンマ"},  {"SA00", "地点"},
        {"Atlantis", "地点"}, {"", "地点"},
    };
    for (const Refused& c : cases) {
        const ParsedPlace parsed = ParsePlace(c.text);
        EXPECT_FALSE(parsed.place.has_value()) << c.text;
        EXPECT_NE(parsed.error.find(c.field), std::string::npos)
            << '"' << c.text << "\": " << parsed.error;
    }
}

TEST(ParseLatLonTest, ChecksEachFieldOnItsOwn) {
    EXPECT_TRUE(ParseLatLon("35.68", "139.77").place.has_value());
    const struct {
        const char* lat;
        const char* lon;
        const char* field;
    } refused[] = {{"", "139", "緯度"},    {"35", " ", "経度"},      {"35,5", "139", "緯度"},
                   {"35", "139E", "経度"}, {"90.0001", "0", "緯度"}, {"0", "-180.5", "経度"}};
    for (const auto& c : refused) {
        const ParsedPlace parsed = ParseLatLon(c.lat, c.lon);
        EXPECT_FALSE(parsed.place.has_value()) << c.lat << ' ' << c.lon;
        EXPECT_NE(parsed.error.find(c.field), std::string::npos) << parsed.error;
    }
}

TEST(ParseLocatorTest, NamesTheLocatorFieldWhenRefusing) {
    EXPECT_TRUE(ParseLocator(" PM95vq ").place.has_value());
    const ParsedPlace parsed = ParseLocator("SA00");
    EXPECT_FALSE(parsed.place.has_value());
    EXPECT_NE(parsed.error.find("ロケーター"), std::string::npos);
    EXPECT_NE(parsed.error.find("SA00"), std::string::npos);
}

TEST(ParsePlaceTest, QuotesTheEntryInTheWholeMessage) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"91,0", "緯度は -90 から 90 までの度で入れてください: 「91」"},
        {"0, east ", "経度が数ではありません: 「east」"},
        {"10,", "経度が入っていません"},
        {"1,2,3", "緯度と経度はコンマで区切って入れてください (例 35.68,139.77): 「1,2,3」"},
        {" Atlantis",
         "地点が分かりません。ロケーター、緯度,経度、または地名を入れてください: 「Atlantis」"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParsePlace(c.text).error, c.error) << c.text;
    }
    EXPECT_EQ(ParseLocator("PM9").error,
              "ロケーターが正しくありません (2, 4, 6, 8 文字、例 PM95vq): 「PM9」");
}

TEST(ReferencePlacesTest, EveryPlaceIsFoundByBothNamesAndLiesOnTheEarth) {
    for (const ReferencePlace& p : ReferencePlaces()) {
        EXPECT_EQ(FindReferencePlace(p.name), &p) << p.name;
        EXPECT_EQ(FindReferencePlace(p.localName), &p) << p.name;
        EXPECT_LE(std::abs(p.place.lat), 90) << p.name;
        EXPECT_LE(std::abs(p.place.lon), 180) << p.name;
    }
    EXPECT_EQ(FindReferencePlace("Nowhere"), nullptr);
    EXPECT_EQ(FindReferencePlace("  "), nullptr);
}

} // namespace
} // namespace quelvo::geo
