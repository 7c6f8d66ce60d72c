#include "net/rotctl/RotctlLineFramer.h"

namespace quelvo::net {

void RotctlLineFramer::feed(std::string_view bytes, const LineHandler& handler) {
    for (const char c : bytes) {
        if (c == '\n' || c == '\r') {
            if (dropping_) {
                dropping_ = false;
            } else {
                handler(pending_, false);
            }
            pending_.clear();
        } else if (dropping_) {
            continue;
        } else if (pending_.size() == maxLineBytes) {
            // Answered now, not at its end: a line that never ends must not hold memory.
            pending_.clear();
            dropping_ = true;
            handler({}, true);
        } else {
            pending_.push_back(c);
        }
    }
}

} // namespace quelvo::net
