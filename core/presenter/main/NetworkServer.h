#pragma once
// The rotctld server as the main window starts and stops it; the shell runs the server on
// its own event loop and tells the presenter the client count.

#include "net/NetworkSettings.h"

#include <string>

namespace quelvo::presenter {

class NetworkServer {
public:
    virtual ~NetworkServer() = default;
    // Stops listening and drops the clients; nothing when not listening.
    virtual void close() = 0;
    // False when the address cannot be listened on; errorText() then says why.
    virtual bool listen(const net::NetworkSettings& settings) = 0;
    virtual std::string errorText() const = 0;
};

} // namespace quelvo::presenter
