#include "geo/PlaceText.h"

#include "geo/ReferencePlaces.h"
#include "tests/support/CountryFileBesideProfile.h"
#include "tests/support/LanguageInUse.h"
#include "text/TextFormat.h"

#include <gtest/gtest.h>
#include <string>

namespace quelvo::geo {
namespace {

struct Accepted {
    std::string text;
    LatLon place;
};

TEST(ParsePlaceTest, AcceptsPairsLocatorsAndNames) {
    const test::CountryFileBesideProfile countries;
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
    const test::CountryFileBesideProfile countries;
    const Refused cases[] = {
        {"91,0", "緯度"},          {"-90.5,0", "緯度"}, {"0,180.01", "経度"},
        {"0,-181", "経度"},        {"north,0", "緯度"}, {"0,east", "経度"},
        {"1e999,0", "緯度"},       {"nan,0", "緯度"},   {",10", "緯度"},
        {"10,", "経度"},           {"1,2,3", "コンマ"}, {"SA00", "ロケーター"},
        {"Atlantis", "地点"},      {"", "地点"},        {"PM95v", "ロケーター"},
        {"DL50ABC", "ロケーター"},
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
    const test::CountryFileBesideProfile countries;
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"91,0", "緯度は -90 から 90 までの度で入れてください: 「91」"},
        {"0, east ", "経度が数ではありません: 「east」"},
        {"10,", "経度が入っていません"},
        {"1,2,3", "緯度と経度はコンマで区切って入れてください (例 35.68,139.77): 「1,2,3」"},
        {" Atlantis",
         "地点が分かりません。ロケーター、緯度,経度、地名、またはコールサインを入れてください: "
         "「Atlantis」"},
        {"W1AW//P", "コールサインの形が正しくありません (例 JA1ABC, EA8/DL1ABC): 「W1AW//P」"},
        {"w1aw/mm ",
         "海上移動・航空移動 (/MM, /AM) の局はどのエンティティにも入りません: 「w1aw/mm」"},
        {"Q1ABC", "このコールサインのエンティティがカントリーファイルにありません: 「Q1ABC」"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParsePlace(c.text).error, c.error) << c.text;
    }
    EXPECT_EQ(ParseLocator("PM9").error,
              "ロケーターが正しくありません (2, 4, 6, 8 文字、例 PM95vq): 「PM9」");
}

struct Callsign {
    std::string text;
    LatLon place;
    std::string entity; // none for a place that is no callsign
};

// A locator or a reference place before a callsign: a two-letter field and a square are
// locators though prefixes start so ("DL", "PM95"); a prefix with its digit or a call is the
// entity's.
TEST(ParsePlaceTest, ACallsignAfterTheLocatorsAndPlaces) {
    const test::CountryFileBesideProfile countries;
    const Callsign cases[] = {
        {"PM95", {35.5, 139}, ""},
        {"DL", {25, -110}, ""},
        {"tokyo", {35.68, 139.77}, ""},
        {"PM1ABC", {-6.2, 106.8}, "Indonesia"},
        {"DL1", {51, 10}, "Germany"},
        {" dl1abc ", {51, 10}, "Germany"},
        {"EA8/DL1ABC", {28.3, -15.8}, "Canary Islands"},
        {"EA8/DL9XYZ", {28.0, -16.5}, "Canary Islands"},
        {"JA1ABC/4", {36, 138}, "Japan"},
    };
    for (const Callsign& c : cases) {
        const ParsedPlace parsed = ParsePlace(c.text);
        ASSERT_TRUE(parsed.place.has_value()) << c.text << ": " << parsed.error;
        EXPECT_NEAR(parsed.place->lat, c.place.lat, 1e-9) << c.text;
        EXPECT_NEAR(parsed.place->lon, c.place.lon, 1e-9) << c.text;
        EXPECT_EQ(parsed.entity, c.entity) << c.text;
        EXPECT_TRUE(parsed.error.empty()) << c.text;
    }
}

TEST(ParsePlaceTest, RefusesACallsignInEnglishToo) {
    const test::CountryFileBesideProfile countries;
    const test::LanguageInUse english(text::Language::english);
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"W1AW//P", "Not a valid callsign (e.g. JA1ABC, EA8/DL1ABC): \"W1AW//P\""},
        {"W1AW/MM",
         "A maritime or aeronautical mobile station (/MM, /AM) is in no entity: \"W1AW/MM\""},
        {"Q1ABC", "The country file has no entity for this callsign: \"Q1ABC\""},
        {"Atlantis",
         "Unknown place. Enter a locator, lat,lon, a place name or a callsign: \"Atlantis\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParsePlace(c.text).error, c.error) << c.text;
    }
}

// The operator's file beside the profile is the one read: a renewed one at once.
TEST(ParsePlaceTest, LooksCallsignsUpInTheFileBesideTheProfile) {
    const test::CountryFileBesideProfile countries;
    EXPECT_EQ(ParsePlace("W1AW").entity, "United States");
    countries.write("Testland:  5: 8: NA: 10.0: 20.0: 5.0: K:\n    K,W;\n");
    const ParsedPlace renewed = ParsePlace("W1AW");
    EXPECT_EQ(renewed.entity, "Testland");
    EXPECT_EQ(renewed.place, (LatLon{10, -20}));
}

// Without a country file, a text that may be a call says why it cannot be looked up; places
// are taken as before.
TEST(ParsePlaceTest, WithoutACountryFileSaysWhy) {
    const test::CountryFileBesideProfile none(std::nullopt);
    const ParsedPlace call = ParsePlace("W1AW");
    EXPECT_FALSE(call.place.has_value());
    const std::string missing =
        text::FormatText(text::TextId::countryFileMissing, base::Utf8Path(CountryFilePath()));
    EXPECT_EQ(call.error, text::FormatText(text::TextId::placeNoCountryFile, "W1AW", missing));
    EXPECT_TRUE(ParsePlace("PM95").place.has_value());
    EXPECT_TRUE(ParsePlace("35,139").place.has_value());
    EXPECT_EQ(ParsePlace("New Atlantis").error,
              text::FormatText(text::TextId::placeUnknown, "New Atlantis"));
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
