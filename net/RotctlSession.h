#pragma once
// One client's conversation: bytes in, one whole reply per command out. Every command gets
// an answer: an unknown one "RPRT -4", a bad or over-long one "RPRT -1".

#include "net/RotctlLineFramer.h"
#include "net/RotctlProtocol.h"

#include <functional>
#include <string>
#include <string_view>

namespace quelvo::net {

class RotatorPort;

class RotctlSession {
public:
    using ReplyHandler = std::function<void(std::string reply)>;

    RotctlSession(RotatorPort& rotator, RotatorLimits limits);

    // Runs every complete command in bytes, in order, handing each reply to reply. After a
    // quit command the rest is ignored and wantsClose() is true.
    void feed(std::string_view bytes, const ReplyHandler& reply);
    bool wantsClose() const { return quit_; }

    // The reply to one line (empty for a blank line, a comment or quit).
    std::string execute(std::string_view line);

private:
    RotatorPort& rotator_;
    RotatorLimits limits_;
    RotctlLineFramer framer_;
    bool quit_ = false;
};

} // namespace quelvo::net
