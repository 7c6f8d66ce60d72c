#pragma once
// The web remote as the main window starts and stops it: the HTTP server on its own I/O
// thread, the password checks beside it, and the remote's rules, made again for each start
// with the settings of that start.

#include "base/Dispatcher.h"
#include "web/PasswordChecks.h"
#include "web/RemoteCommands.h"
#include "web/RemoteReplies.h"
#include "web/RemoteState.h"
#include "web/WebRemote.h"
#include "web/WebSettings.h"
#include "web/http/HttpHandler.h"
#include "web/http/HttpServer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace quelvo::web {

class WebRemoteServer final : private HttpHandler, private RemoteReplies {
public:
    // Called on the window's thread with the number of pages watching.
    using WatchersListener = std::function<void(int watchers)>;

    // Made on the window's thread; commands are run there.
    WebRemoteServer(base::Dispatcher& window, RemoteCommands& commands,
                    WatchersListener watchersChanged);
    ~WebRemoteServer() override;
    WebRemoteServer(const WebRemoteServer&) = delete;
    WebRemoteServer& operator=(const WebRemoteServer&) = delete;

    // Window's thread. False, with errorText(), when the settings are refused or the address
    // cannot be served.
    bool listen(const WebSettings& settings);
    void close();
    bool isListening() const { return server_.port() != 0; }
    std::uint16_t serverPort() const { return server_.port(); }
    std::string errorText() const { return errorText_; }

    // Window's thread: what the window shows now.
    void show(const RemoteState& state);

private:
    void handle(RequestId id, const HttpRequest& request) override;
    void streamClosed(RequestId id) override;
    void tick() override;

    void respond(RequestId id, HttpResponse response) override;
    bool sendEvent(RequestId id, std::string_view bytes) override;
    void closeStream(RequestId id) override;
    void post(std::function<void()> task) override;

    base::Dispatcher& window_;
    RemoteCommands& commands_;
    WatchersListener watchersChanged_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    HttpServer server_{*this};
    // Replaced only while the server is closed; used on its I/O thread.
    std::unique_ptr<WebRemote> remote_;
    // After the server: a check that ends after a close hands its answer to a closed server.
    std::unique_ptr<PasswordChecks> checks_;
    std::string errorText_;
};

} // namespace quelvo::web
