#include "net/udp/HeadingBroadcast.h"

#include "net/udp/N1mmRotorMessage.h"

namespace quelvo::net {

std::optional<std::string> HeadingBroadcast::due(double bearing, TimePoint now) {
    std::string text = N1mmHeadingText(name_, bearing);
    if (last_ == text && now - sent_ < repeatPeriod) {
        return std::nullopt;
    }
    last_ = text;
    sent_ = now;
    return text;
}

} // namespace quelvo::net
