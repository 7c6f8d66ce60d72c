#include "net/udp/TokenBucket.h"

namespace quelvo::net {

TokenBucket::TokenBucket(int capacity, std::chrono::milliseconds period)
    : capacity_(capacity), period_(period), tokens_(capacity) {}

bool TokenBucket::take(TimePoint now) {
    if (!refilled_) {
        refilled_ = now;
    }
    const auto added = (now - *refilled_) / period_;
    if (added >= capacity_ - tokens_) {
        tokens_ = capacity_;
        refilled_ = now;
    } else if (added > 0) {
        tokens_ += static_cast<int>(added);
        *refilled_ += added * period_;
    }
    if (tokens_ == 0) {
        return false;
    }
    --tokens_;
    return true;
}

} // namespace quelvo::net
