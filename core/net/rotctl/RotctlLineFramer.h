#pragma once
// Cuts a client's byte stream into command lines. '\n' and '\r' both end a line. A line
// longer than maxLineBytes is reported once as too long and the rest of it is dropped up to
// its end, so a client cannot make the server hold more than one short line.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quelvo::net {

class RotctlLineFramer {
public:
    static constexpr std::size_t maxLineBytes = 256;

    // Called for each complete line (without its ending), or with tooLong set for a line
    // that was dropped.
    using LineHandler = std::function<void(std::string_view line, bool tooLong)>;

    void feed(std::string_view bytes, const LineHandler& handler);

private:
    std::string pending_;
    bool dropping_ = false;
};

} // namespace quelvo::net
