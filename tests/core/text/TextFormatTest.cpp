// Filling the fields of a text from the table.

#include "text/TextFormat.h"

#include <gtest/gtest.h>

namespace quelvo::text {
namespace {

struct Case {
    const char* format;
    std::initializer_list<std::string_view> values;
    const char* filled;
};

TEST(TextFormatTest, FieldsTakeTheValuesInOrder) {
    const Case cases[] = {
        {"%d行目", {"3"}, "3行目"},
        {"%s (%s)", {"COM3", "/dev/ttyUSB0"}, "COM3 (/dev/ttyUSB0)"},
        {"AD %d～%d で", {"400", "600"}, "AD 400～600 で"},
        {"100%% %s", {"done"}, "100% done"},
        {"%s and %s", {"one"}, "one and %s"},
        {"%x stays, %", {"unused"}, "%x stays, %"},
        {"no fields", {"extra"}, "no fields"},
        {"%s, then %s", {"%s", "x"}, "%s, then x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillFields(c.format, c.values), c.filled) << c.format;
    }
}

TEST(TextFormatTest, FormatsATextOfTheTable) {
    EXPECT_EQ(FormatText(TextId::plotRow, 3), "3行目");
    EXPECT_EQ(FormatText(TextId::calibrationTurnsBack, 400, 600),
              "選択した補間式がAD 400～600 で折り返しています");
    EXPECT_EQ(FormatText(TextId::settingsPortWithDevice, "COM3", std::string("/dev/ttyUSB0")),
              "COM3 (/dev/ttyUSB0)");
}

} // namespace
} // namespace quelvo::text
