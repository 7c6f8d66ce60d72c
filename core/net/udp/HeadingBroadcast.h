#pragma once
// When the heading goes out to the contest logger: at once, whenever its tenth of a degree
// changes, and at least every repeatPeriod while nothing changes, so a logger started later
// learns it. The caller passes the time, so a test drives it with a clock of its own.

#include <chrono>
#include <optional>
#include <string>

namespace quelvo::net {

class HeadingBroadcast {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::seconds repeatPeriod{16};

    // name goes before the heading: "name @ 1460".
    explicit HeadingBroadcast(std::string name) : name_(std::move(name)) {}

    // The message to send now, if one is due.
    std::optional<std::string> due(double bearing, TimePoint now);

private:
    std::string name_;
    std::optional<std::string> last_;
    TimePoint sent_{};
};

} // namespace quelvo::net
