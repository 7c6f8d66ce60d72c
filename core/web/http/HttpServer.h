#pragma once
// The web remote's HTTP(S) server: asynchronous on one I/O thread of its own (Boost.Beast on
// asio), so that many event streams and idle connections cost no thread each. It parses
// requests within HttpLimits, refuses what breaks them itself (400, 408, 413, 431, 503, each
// logged as a warning with the peer and the reason), and hands every other request to an
// HttpHandler, which answers through respond().
//
// Every request gets an id of its own, never reused by this server, also across restarts. The
// handler hears streamClosed once for every event stream, whatever ended it (its client, a
// client too slow to read, closeStream, close()), always after the call that ended it and never
// inside one of the handler's own calls to the server; close() returns after the last of them.
//
// Threads: listen(), close() and post() from any thread but the I/O thread; respond(),
// sendEvent(), closeStream() and connectionCount() on the I/O thread only (inside the
// handler's calls or tasks given to post()).

#include "web/http/HttpHandler.h"
#include "web/http/HttpResponse.h"
#include "web/http/HttpServerOptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace quelvo::web {

class HttpServer {
public:
    explicit HttpServer(HttpHandler& handler); // starts nothing
    ~HttpServer();                             // close()
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Listens anew (closing first what listens now). False with errorText() when the address
    // cannot be bound or the certificate or key cannot be read or do not match.
    bool listen(const HttpServerOptions& options);
    // Ends every connection and stream (streamClosed for each) and the I/O thread, and waits for
    // them. Any number of times.
    void close();
    // The port bound; 0 when not listening.
    std::uint16_t port() const;
    // Why the last listen() failed (UTF-8, for the operator); empty after a success.
    std::string errorText() const;
    // Runs task on the I/O thread; dropped when not listening.
    void post(std::function<void()> task);

    // I/O thread only. An id unknown, answered or closed is ignored.
    void respond(RequestId id, HttpResponse response);
    // Queues bytes on an event stream; false when the stream is gone (or was closed now because
    // its client reads too slowly).
    bool sendEvent(RequestId id, std::string_view bytes);
    void closeStream(RequestId id);
    // Connections open now, the refused ones not counted.
    int connectionCount() const;

private:
    class Running;

    HttpHandler& handler_;
    // Guards running_ and accepting_ against post() from other threads while listen() or
    // close() change them; the I/O thread reads running_ without it, which changes only while
    // no I/O thread runs.
    mutable std::mutex mutex_;
    std::unique_ptr<Running> running_;
    bool accepting_ = false;
    std::string errorText_;
    // Ids go on across restarts, so that an answer meant for a closed server finds nothing.
    RequestId lastId_ = 0;
};

} // namespace quelvo::web
