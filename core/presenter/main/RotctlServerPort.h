#pragma once
// The rotctld server as the main window's presenter starts and stops it, the same in both
// shells.

#include "net/rotctl/RotctlServer.h"
#include "presenter/main/NetworkServer.h"

namespace quelvo::presenter {

class RotctlServerPort final : public NetworkServer {
public:
    explicit RotctlServerPort(net::RotctlServer& server) : server_(server) {}
    void close() override { server_.close(); }
    bool listen(const net::NetworkSettings& settings) override { return server_.listen(settings); }
    std::string errorText() const override { return server_.errorText(); }

private:
    net::RotctlServer& server_;
};

} // namespace quelvo::presenter
