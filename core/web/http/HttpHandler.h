#pragma once
// What the web remote's logic offers the transport: every request, the end of every event
// stream, and a regular tick. Every call comes on the server's I/O thread.

#include "web/http/HttpRequest.h"

#include <cstdint>

namespace quelvo::web {

// A request's id; an event stream keeps the id of the request that opened it. Never reused
// while the program runs.
using RequestId = std::uint64_t;

class HttpHandler {
public:
    virtual ~HttpHandler() = default;
    // Answer with HttpServer::respond(id, ...) exactly once, now or later (on the I/O thread).
    // The connection reads nothing more until then.
    virtual void handle(RequestId id, const HttpRequest& request) = 0;
    // An event stream ended (the client gone, too slow, closeStream, the server closing): once
    // for every stream, never from inside a call of the handler's own to the server. Not called
    // for plain requests.
    virtual void streamClosed(RequestId id) = 0;
    // Every 100 ms while listening (dead-man, coalescing, idle expiry).
    virtual void tick() = 0;
};

} // namespace quelvo::web
