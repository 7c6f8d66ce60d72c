#pragma once
// What a connection needs of the server that accepted it. I/O thread only.

#include "web/http/HttpHandler.h"
#include "web/http/HttpLimits.h"

#include <memory>

namespace quelvo::web {

class HttpConnection;

class HttpConnectionHost {
public:
    virtual ~HttpConnectionHost() = default;
    virtual const HttpLimits& limits() const = 0;
    // Gives a request a new id, under which respond() finds the connection.
    virtual RequestId requestArrived(const std::shared_ptr<HttpConnection>& connection) = 0;
    virtual HttpHandler& handler() = 0;
    // The answer opened an event stream under the request's id.
    virtual void streamOpened(RequestId id, const std::shared_ptr<HttpConnection>& connection) = 0;
    // The connection has closed its socket; pending: the request it was waiting to answer, 0
    // for none; stream: its event stream's id, 0 for none.
    virtual void connectionClosed(const HttpConnection& connection, RequestId pending,
                                  RequestId stream) = 0;
};

} // namespace quelvo::web
