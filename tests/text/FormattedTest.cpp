#include "text/Formatted.h"

#include <gtest/gtest.h>

namespace quelvo {
namespace {

TEST(FormattedTest, FillsFieldsInOrder) {
    const struct {
        const char* format;
        std::initializer_list<std::string_view> values;
        const char* expected;
    } cases[] = {
        {"no fields", {}, "no fields"},
        {"%s", {"one"}, "one"},
        {"地図データを読めません: %s (%s)",
         {"/a b.json", "denied"},
         "地図データを読めません: /a b.json (denied)"},
        {"%s km", {"10,000"}, "10,000 km"},
        {"100%% %s", {"sure"}, "100% sure"},
        {"a value holding %s stays as it is: %s",
         {"%s", "x"},
         "a value holding %s stays as it is: x"},
        {"%s and %s", {"only one"}, "only one and "},
        {"%s", {"one", "two"}, "one"},
        {"%d and a lone %", {"x"}, "%d and a lone %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Formatted(c.format, c.values), c.expected) << c.format;
    }
}

} // namespace
} // namespace quelvo
