#include "web/WebSessions.h"

#include "web/PasswordHash.h"

#include <algorithm>

namespace quelvo::web {

const WebSession& WebSessions::open(const std::string& peer, Clock::time_point now,
                                    std::chrono::system_clock::time_point wall) {
    if (sessions_.size() >= maxSessions) {
        const auto oldest =
            std::min_element(sessions_.begin(), sessions_.end(), [](const auto& a, const auto& b) {
                return a.second.lastUsed < b.second.lastUsed;
            });
        sessions_.erase(oldest);
    }
    WebSession session{RandomSecret(secretBytes), RandomSecret(secretBytes), peer, now, wall};
    const std::string id = session.id;
    return sessions_.insert_or_assign(id, std::move(session)).first->second;
}

const WebSession* WebSessions::use(std::string_view id, Clock::time_point now) {
    const auto found = sessions_.find(id);
    if (found == sessions_.end()) {
        return nullptr;
    }
    if (found->second.lastUsed + idleLimit_ <= now) {
        // expire() ends it, so that what it held is let go.
        return nullptr;
    }
    found->second.lastUsed = now;
    return &found->second;
}

const WebSession* WebSessions::find(std::string_view id) const {
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : &found->second;
}

void WebSessions::end(std::string_view id) {
    if (const auto found = sessions_.find(id); found != sessions_.end()) {
        sessions_.erase(found);
    }
}

std::vector<std::string> WebSessions::expire(Clock::time_point now) {
    std::vector<std::string> ended;
    for (auto at = sessions_.begin(); at != sessions_.end();) {
        if (at->second.lastUsed + idleLimit_ <= now) {
            ended.push_back(at->first);
            at = sessions_.erase(at);
        } else {
            ++at;
        }
    }
    return ended;
}

} // namespace quelvo::web
