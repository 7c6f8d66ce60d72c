#pragma once
// The server as the remote's logic answers through it: the HTTP server in the program, a
// recorder in tests. Every member on the server's I/O thread, except post.

#include "web/http/HttpRequest.h"
#include "web/http/HttpResponse.h"

#include <functional>
#include <string_view>

namespace quelvo::web {

class RemoteReplies {
public:
    virtual ~RemoteReplies() = default;
    // Exactly once for each request.
    virtual void respond(RequestId id, HttpResponse response) = 0;
    // False when the stream has gone.
    virtual bool sendEvent(RequestId id, std::string_view bytes) = 0;
    virtual void closeStream(RequestId id) = 0;
    // Any thread: runs task on the I/O thread later; dropped once the server has closed.
    virtual void post(std::function<void()> task) = 0;
};

} // namespace quelvo::web
