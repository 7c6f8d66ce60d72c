// Feeds arbitrary bytes through the framer and the session to a recording rotator: every
// reply must be well formed and every bounded line must get at most one.

#include "net/rotctl/RotctlProtocol.h"
#include "net/rotctl/RotctlSession.h"
#include "rotator/Rotator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

class QuietRotator final : public quelvo::rotator::Rotator {
public:
    double bearing() const override { return 123.0; }
    bool turning() const override { return false; }
    int turnTo(double bearing) override {
        // The session never hands on an azimuth outside the advertised range.
        if (!(bearing >= 0.0 && bearing < 360.0)) {
            std::abort();
        }
        return quelvo::rotator::rprtOk;
    }
    std::string goTo(double) override { return {}; }
    int stop() override { return quelvo::rotator::rprtOk; }
    int park() override { return quelvo::rotator::rprtOk; }
    int move(int direction) override {
        if (direction != quelvo::rotator::moveLeft && direction != quelvo::rotator::moveRight) {
            std::abort();
        }
        return quelvo::rotator::rprtOk;
    }
    void nudge(int) override {}
    std::string info() const override { return "fuzz"; }
    quelvo::rotator::RotatorLimits limits() const override { return {}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parsed = quelvo::net::ParseRotctlLine(bytes);
    static_cast<void>(quelvo::net::LongName(parsed.verb));

    QuietRotator rotator;
    quelvo::net::RotctlSession session(rotator, {});
    std::size_t lineEnds = 0;
    for (char c : bytes) {
        lineEnds += (c == '\n' || c == '\r') ? 1 : 0;
    }
    std::size_t replies = 0;
    session.feed(bytes, [&](const std::string& reply) {
        ++replies;
        // A reply ends with a line feed and ends in a result or a value line.
        if (reply.empty() || reply.back() != '\n') {
            std::abort();
        }
    });
    // At most one reply per line and one per dropped over-long line.
    if (replies > lineEnds + size / (quelvo::net::RotctlLineFramer::maxLineBytes + 1) + 1) {
        std::abort();
    }
    return 0;
}
