// When the heading goes out to the contest logger, on a clock of the test's own.

#include "net/udp/HeadingBroadcast.h"

#include <gtest/gtest.h>

using namespace quelvo::net;
using namespace std::chrono_literals;

namespace {

TEST(HeadingBroadcast, OnChangeAndAgainAfterTheRepeatPeriod) {
    const HeadingBroadcast::TimePoint start{};
    HeadingBroadcast heading("Quelvo");
    EXPECT_EQ(heading.due(146.0, start), "Quelvo @ 1460");
    EXPECT_EQ(heading.due(146.0, start + 1s), std::nullopt);
    // Less than a tenth of a degree is no change for the logger.
    EXPECT_EQ(heading.due(146.04, start + 2s), std::nullopt);
    EXPECT_EQ(heading.due(146.1, start + 3s), "Quelvo @ 1461");
    EXPECT_EQ(heading.due(146.1, start + 3s + HeadingBroadcast::repeatPeriod - 1ms), std::nullopt);
    EXPECT_EQ(heading.due(146.1, start + 3s + HeadingBroadcast::repeatPeriod), "Quelvo @ 1461");
    EXPECT_EQ(heading.due(146.1, start + 4s + HeadingBroadcast::repeatPeriod), std::nullopt);
}

} // namespace
