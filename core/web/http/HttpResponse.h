#pragma once
// The web remote's answer to one request. The transport adds the headers every answer
// carries (no caching, no sniffing, no referrer, no framing, the page's content policy).

#include <string>
#include <utility>
#include <vector>

namespace quelvo::web {

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
    // Sent after the transport's own; a name given here replaces the transport's header of that
    // name. Set-Cookie may repeat.
    std::vector<std::pair<std::string, std::string>> headers;
    // A 200 that stays open as "text/event-stream" (no Content-Length, Cache-Control:
    // no-store): the body, if any, goes out first, later events through HttpServer::sendEvent.
    bool eventStream = false;
};

} // namespace quelvo::web
