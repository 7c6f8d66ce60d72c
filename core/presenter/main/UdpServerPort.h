#pragma once
// The logging programs' UDP listeners as the main window's presenter starts and stops them,
// the same in both shells.

#include "net/udp/UdpRotorServer.h"
#include "presenter/main/UdpListeners.h"

namespace quelvo::presenter {

class UdpServerPort final : public UdpListeners {
public:
    explicit UdpServerPort(net::UdpRotorServer& server) : server_(server) {}
    void close() override { server_.close(); }
    bool listen(const net::NetworkSettings& settings) override { return server_.listen(settings); }
    std::string errorText() const override { return server_.errorText(); }
    UdpListening listening() const override {
        return {server_.n1mmPort() != 0, server_.pstPort() != 0};
    }

private:
    net::UdpRotorServer& server_;
};

} // namespace quelvo::presenter
