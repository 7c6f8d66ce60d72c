#pragma once
// A rate limit: up to capacity events at once, then one more for each period that passes.
// The caller passes the time, so a test drives it with a clock of its own.

#include <chrono>
#include <optional>

namespace quelvo::net {

class TokenBucket {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    TokenBucket(int capacity, std::chrono::milliseconds period);

    // True when an event at now is within the limit; it then uses up one token.
    bool take(TimePoint now);

private:
    int capacity_;
    std::chrono::milliseconds period_;
    int tokens_;
    // When the last token was added; none before the first event.
    std::optional<TimePoint> refilled_;
};

} // namespace quelvo::net
