// Callsigns and prefixes to their entities: by each rule on the small hand-made file, the
// common cases on the real file the build ships, and what no entity takes.

#include "geo/CallsignLookup.h"

#include "tests/support/CountryFileBesideProfile.h"

#include <gtest/gtest.h>
#include <string>

namespace quelvo::geo {
namespace {

struct Found {
    const char* call;
    const char* entity;
    std::optional<LatLon> place = std::nullopt; // when not the entity's own
};

void ExpectFound(const CountryTable& table, const Found& c) {
    const CallsignEntity found = LookUpCallsign(table, c.call);
    ASSERT_EQ(found.verdict, CallsignVerdict::found) << c.call;
    EXPECT_EQ(found.entity->name, c.entity) << c.call;
    EXPECT_EQ(found.place, c.place.value_or(found.entity->place)) << c.call;
}

std::shared_ptr<const CountryTable> Load(const std::filesystem::path& path) {
    const CountryFileLoad load = LoadCountryFile(path);
    EXPECT_TRUE(load.table) << load.error;
    return load.table;
}

TEST(CallsignLookupTest, EachRuleOnTheSmallFile) {
    const auto table = Load(test::smallCountryFile);
    ASSERT_TRUE(table);
    const Found cases[] = {
        // By the longest prefix, letters in either case.
        {"W1AW", "United States"},
        {"w1aw", "United States"},
        {"VK2ABC", "Australia"},
        {"IK1ABC", "Italy"},
        {"IT9ABC", "Sicily"}, // a WAE entity inside its country
        {"JA8XYZ", "Japan", LatLon{43.00, 141.00}},
        // A prefix: with its digit, or listed whole without one.
        {"VK2", "Australia"},
        {"F", "France"},
        {"DL", "Germany"},
        // Listed calls, over the prefix they start with.
        {"3D2RX", "Rotuma Island"},
        {"3D2AG/P", "Rotuma Island"},
        {"3D2RX/P", "Rotuma Island"},
        {"3D2AG", "Fiji"},
        {"EA8/DL9XYZ", "Canary Islands", LatLon{28.00, -16.50}},
        // An entity's own prefix.
        {"3D2/R", "Rotuma Island"},
        {"3d2/r", "Rotuma Island"},
        // A location before or after the call.
        {"EA8/DL1ABC", "Canary Islands"},
        {"DL1ABC/EA8", "Canary Islands"},
        {"F/DL1ABC", "France"},
        {"W1AW/KH6", "Hawaii"},
        {"KH6/W1AW", "Hawaii"},
        {"EA8/DL1ABC/P", "Canary Islands"},
        // A call-area digit.
        {"JA1ABC/4", "Japan"},
        {"JA1ABC/8", "Japan", LatLon{43.00, 141.00}},
        {"UA3ABC/9", "Asiatic Russia"},
        {"UA3ABC", "European Russia"},
        {"W1AW/4/P", "United States"},
        // How it works.
        {"W1AW/P", "United States"},
        {"W1AW/M", "United States"},
        {"W1AW/QRP", "United States"},
        {"JA1ABC/A", "Japan"},
        // Guantanamo Bay's KG4 and the United States' fourth area.
        {"KG4AB", "Guantanamo Bay"},
        {"KG4", "Guantanamo Bay"},
        {"W1AW/KG4", "Guantanamo Bay"},
        {"KG4ABC", "United States"},
        {"KG4A", "United States"},
        {"KG4ABC/P", "United States"},
    };
    for (const Found& c : cases) {
        ExpectFound(*table, c);
    }
}

TEST(CallsignLookupTest, WhatNoEntityTakes) {
    const auto table = Load(test::smallCountryFile);
    ASSERT_TRUE(table);
    const struct {
        const char* text;
        CallsignVerdict verdict;
    } cases[] = {
        {"W1AW/MM", CallsignVerdict::atSea},
        {"W1AW/AM", CallsignVerdict::atSea},
        {"w1aw/mm", CallsignVerdict::atSea},
        {"EA8/DL1ABC/MM", CallsignVerdict::atSea},
        {"W1AW//P", CallsignVerdict::malformed},
        {"/W1AW", CallsignVerdict::malformed},
        {"W1AW/", CallsignVerdict::malformed},
        {"EA8/DL1ABC/W1AW", CallsignVerdict::malformed},
        {"Q1ABC", CallsignVerdict::noEntity},
        {"DL1ABC/XX9", CallsignVerdict::noEntity},
        {"Atlantis", CallsignVerdict::notACallsign},
        {"LYON", CallsignVerdict::notACallsign},
        {"W1AW!", CallsignVerdict::notACallsign},
        {"W1 AW", CallsignVerdict::notACallsign},
        {"1234", CallsignVerdict::notACallsign},
        {"", CallsignVerdict::notACallsign},
        {"JA1ÄBC", CallsignVerdict::notACallsign},
    };
    for (const auto& c : cases) {
        const CallsignEntity found = LookUpCallsign(*table, c.text);
        EXPECT_EQ(found.verdict, c.verdict) << c.text;
        EXPECT_EQ(found.entity, nullptr) << c.text;
    }
}

TEST(CallsignLookupTest, TheCommonCasesOnTheShippedFile) {
    const auto table = Load(test::shippedCountryFile);
    ASSERT_TRUE(table);
    const Found cases[] = {
        {"W1AW", "United States of America"},
        {"VK2ABC", "Australia"},
        {"JA1ABC/4", "Japan"},
        {"EA8/DL1ABC", "Canary Islands"},
        {"DL1ABC/EA8", "Canary Islands"},
        {"3D2RA", "Rotuma Island"}, // a listed call
        {"3D2/R", "Rotuma Island"},
        {"3D2ABC", "Fiji"},
        {"IT9ABC", "Sicily"},
        {"GM/S", "Shetland Islands"},
        {"4U1ITU", "ITU HQ"},
        {"KG4AB", "Guantanamo Bay"},
        {"KG4ABC", "United States of America"},
        {"UA3ABC/9", "Asiatic Russia"},
        {"W1AW/KH6", "Hawaii"},
        {"G3ABC/P", "England"},
    };
    for (const Found& c : cases) {
        ExpectFound(*table, c);
    }
    EXPECT_EQ(LookUpCallsign(*table, "W1AW/MM").verdict, CallsignVerdict::atSea);
}

} // namespace
} // namespace quelvo::geo
