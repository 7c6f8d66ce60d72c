#pragma once
// What the transport hands its requests to; every call on the server's I/O thread.

#include "web/http/HttpRequest.h"

namespace quelvo::web {

class HttpHandler {
public:
    virtual ~HttpHandler() = default;
    virtual void handle(RequestId id, const HttpRequest& request) = 0;
    virtual void streamClosed(RequestId id) = 0;
    virtual void tick() = 0;
};

} // namespace quelvo::web
