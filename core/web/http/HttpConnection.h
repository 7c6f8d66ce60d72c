#pragma once
// One client's connection, plain or TLS: it reads one request at a time within the limits,
// hands it to the server's handler, writes the answer, then waits for the next request
// (keep-alive), streams events, or closes. Deadlines are checked by the server's tick, so that
// a connection needs no timer of its own. I/O thread only.

#include "web/http/HttpConnectionHost.h"
#include "web/http/HttpResponse.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace quelvo::web {

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~HttpConnection() = default;
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    // Shakes hands (TLS) and reads the first request.
    virtual void start() = 0;
    // Answers with a 503 and closes, for a connection beyond the limits; over TLS it closes at
    // once, since a handshake would cost more than the refusal is worth.
    virtual void refuseAtOnce(std::string_view reason) = 0;
    // The answer to the request the connection waits on.
    virtual void respond(HttpResponse response) = 0;
    // False when the connection is no event stream (any more).
    virtual bool sendEvent(std::string_view bytes) = 0;
    // Closes the socket at once; the host hears of it.
    virtual void close() = 0;
    // From the server's tick: closes or refuses what is past its deadline, and keeps a quiet
    // event stream alive.
    virtual void checkTime(Clock::time_point now) = 0;

    const std::string& peer() const { return peer_; }
    // Counted against the limits (the refused ones are not).
    bool counted() const { return counted_; }

protected:
    HttpConnection(std::string peer, bool counted) : peer_(std::move(peer)), counted_(counted) {}

private:
    const std::string peer_;
    const bool counted_;
};

std::shared_ptr<HttpConnection> MakePlainConnection(HttpConnectionHost& host,
                                                    boost::asio::ip::tcp::socket socket,
                                                    std::string peer, bool counted);
std::shared_ptr<HttpConnection> MakeTlsConnection(HttpConnectionHost& host,
                                                  boost::asio::ip::tcp::socket socket,
                                                  boost::asio::ssl::context& tls, std::string peer,
                                                  bool counted);

} // namespace quelvo::web
