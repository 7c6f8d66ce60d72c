// The listeners' rate limit on a clock of the test's own.

#include "net/udp/TokenBucket.h"

#include <gtest/gtest.h>

using namespace quelvo::net;
using namespace std::chrono_literals;

namespace {

int Taken(TokenBucket& bucket, TokenBucket::TimePoint at, int tries) {
    int taken = 0;
    for (int i = 0; i < tries; ++i) {
        taken += bucket.take(at) ? 1 : 0;
    }
    return taken;
}

TEST(TokenBucket, BurstThenOnePerPeriod) {
    const TokenBucket::TimePoint start{};
    TokenBucket bucket(10, 50ms);
    EXPECT_EQ(Taken(bucket, start, 100), 10);
    EXPECT_EQ(Taken(bucket, start + 49ms, 5), 0);
    EXPECT_EQ(Taken(bucket, start + 50ms, 5), 1);
    // Part of a period carries over to the next token.
    EXPECT_EQ(Taken(bucket, start + 170ms, 5), 2);
    EXPECT_EQ(Taken(bucket, start + 200ms, 5), 1);
}

TEST(TokenBucket, IdleTimeRefillsNoMoreThanTheBurst) {
    const TokenBucket::TimePoint start{};
    TokenBucket bucket(10, 50ms);
    EXPECT_EQ(Taken(bucket, start, 3), 3);
    EXPECT_EQ(Taken(bucket, start + 1h, 100), 10);
    EXPECT_EQ(Taken(bucket, start + 1h + 50ms, 100), 1);
}

} // namespace
