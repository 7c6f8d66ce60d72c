#pragma once
// One answer for the transport to send.

#include <string>
#include <utility>
#include <vector>

namespace quelvo::web {

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // A 200 that stays open as text/event-stream; the body goes first.
    bool eventStream = false;
};

} // namespace quelvo::web
