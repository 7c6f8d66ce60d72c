#pragma once
// What the web server grants its clients, so that a flood or a slow client cannot exhaust it.

#include <chrono>
#include <cstddef>

namespace quelvo::web {

struct HttpLimits {
    // Beyond either: accepted and closed at once, with a 503 over plain HTTP.
    int maxConnections = 128;
    int maxPerAddress = 96;
    std::size_t maxHeaderBytes = 8 * 1024; // beyond: 431
    std::size_t maxBodyBytes = 16 * 1024;  // beyond: 413
    // A request must arrive whole within this from its first byte (and a new connection must
    // bring one within it), else 408: slowloris. Also bounds the TLS handshake and the writing
    // of an answer.
    std::chrono::seconds requestTimeout{10};
    // Between the requests of a kept-alive connection.
    std::chrono::seconds keepAliveIdle{30};
    // A quiet event stream gets a ": keep-alive" comment this often; streams never time out.
    std::chrono::seconds eventKeepAlive{15};
    // Events waiting for a client that reads too slowly; beyond, its stream is closed.
    std::size_t maxStreamBacklogBytes = 256 * 1024;
};

} // namespace quelvo::web
