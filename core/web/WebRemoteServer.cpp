#include "web/WebRemoteServer.h"

#include "web/WebLog.h"

#include <utility>

namespace quelvo::web {

WebRemoteServer::WebRemoteServer(base::Dispatcher& window, RemoteCommands& commands,
                                 WatchersListener watchersChanged)
    : window_(window), commands_(commands), watchersChanged_(std::move(watchersChanged)) {}

WebRemoteServer::~WebRemoteServer() {
    close();
}

bool WebRemoteServer::listen(const WebSettings& settings) {
    close();
    if (std::string problem = WebSettingsProblem(settings); !problem.empty()) {
        errorText_ = std::move(problem);
        return false;
    }
    checks_ = std::make_unique<PasswordChecks>();
    remote_ = std::make_unique<WebRemote>(
        WebRemote::Ports{*this, window_, commands_, *checks_,
                         [this, alive = std::weak_ptr<const bool>(alive_)](int watchers) {
                             window_.post([this, alive, watchers] {
                                 if (!alive.expired() && watchersChanged_) {
                                     watchersChanged_(watchers);
                                 }
                             });
                         }},
        settings);
    HttpServerOptions options;
    options.address = settings.address;
    options.port = settings.port;
    options.certificateFile = settings.certificate;
    options.keyFile = settings.key;
    if (!server_.listen(options)) {
        errorText_ = server_.errorText();
        close();
        return false;
    }
    errorText_.clear();
    base::log::Info(webLog) << "serving on " << settings.address << ":" << server_.port()
                            << (settings.secure() ? " over TLS" : "");
    return true;
}

void WebRemoteServer::close() {
    server_.close();
    // The checks still running answer a closed server; those waiting are dropped.
    checks_.reset();
    remote_.reset();
    if (watchersChanged_) {
        watchersChanged_(0);
    }
}

void WebRemoteServer::show(const RemoteState& state) {
    server_.post([this, state] {
        if (remote_) {
            remote_->show(state);
        }
    });
}

void WebRemoteServer::handle(RequestId id, const HttpRequest& request) {
    remote_->handle(id, request);
}

void WebRemoteServer::streamClosed(RequestId id) {
    remote_->streamClosed(id);
}

void WebRemoteServer::tick() {
    remote_->tick();
}

void WebRemoteServer::respond(RequestId id, HttpResponse response) {
    server_.respond(id, std::move(response));
}

bool WebRemoteServer::sendEvent(RequestId id, std::string_view bytes) {
    return server_.sendEvent(id, bytes);
}

void WebRemoteServer::closeStream(RequestId id) {
    server_.closeStream(id);
}

void WebRemoteServer::post(std::function<void()> task) {
    server_.post(std::move(task));
}

} // namespace quelvo::web
