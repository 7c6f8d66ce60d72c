#include "geo/MapNumbers.h"

#include <gtest/gtest.h>

namespace quelvo::geo {
namespace {

TEST(MapNumbersTest, KilometresGroupThousandsWithCommas) {
    const struct {
        double km;
        const char* text;
    } cases[] = {
        {0, "0 km"},
        {99.4, "99 km"},
        {999.5, "1,000 km"},
        {2500, "2,500 km"},
        {10000, "10,000 km"},
        {20037, "20,037 km"},
        {123456, "123,456 km"},
        {1234567, "1,234,567 km"},
        {-1500, "-1,500 km"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KilometresText(c.km), c.text) << c.km;
    }
}

TEST(MapNumbersTest, DecimalsWithAPointWhateverTheLocale) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {35.6875, "35.69"}, {139.77, "139.77"}, {-33.92, "-33.92"}, {0, "0.00"}, {-90, "-90.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalText(c.value, 2), c.text) << c.value;
    }
}

} // namespace
} // namespace quelvo::geo
