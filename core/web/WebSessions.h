#pragma once
// The signed-in browsers: each session a random identifier (the cookie) and a form token of
// its own (sent back in a header with every command), ended by signing out and by an idle
// time-out. Runs on one thread; time comes from the caller.

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quelvo::web {

struct WebSession {
    std::string id;
    std::string token;
    std::string peer;
    std::chrono::steady_clock::time_point lastUsed;
    std::chrono::system_clock::time_point signedIn;
};

class WebSessions {
public:
    using Clock = std::chrono::steady_clock;
    // Beyond this, a new session ends the one unused longest.
    static constexpr std::size_t maxSessions = 64;
    static constexpr int secretBytes = 32;

    explicit WebSessions(std::chrono::seconds idleLimit) : idleLimit_(idleLimit) {}

    const WebSession& open(const std::string& peer, Clock::time_point now,
                           std::chrono::system_clock::time_point wall);
    // The live session of that identifier, its idle time started again; nullptr when there is
    // none or it has expired.
    const WebSession* use(std::string_view id, Clock::time_point now);
    // Without touching its idle time.
    const WebSession* find(std::string_view id) const;
    void end(std::string_view id);
    // Ends the sessions idle too long; their identifiers.
    std::vector<std::string> expire(Clock::time_point now);

private:
    std::chrono::seconds idleLimit_;
    std::map<std::string, WebSession, std::less<>> sessions_;
};

} // namespace quelvo::web
