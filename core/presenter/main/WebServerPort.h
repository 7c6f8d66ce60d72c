#pragma once
// The web remote's server as the main window's presenter starts and stops it, the same in both
// shells.

#include "presenter/main/WebServer.h"
#include "web/WebRemoteServer.h"

namespace quelvo::presenter {

class WebServerPort final : public WebServer {
public:
    explicit WebServerPort(web::WebRemoteServer& server) : server_(server) {}
    void close() override { server_.close(); }
    bool listen(const web::WebSettings& settings) override { return server_.listen(settings); }
    std::string errorText() const override { return server_.errorText(); }
    void show(const web::RemoteState& state) override { server_.show(state); }

private:
    web::WebRemoteServer& server_;
};

} // namespace quelvo::presenter
