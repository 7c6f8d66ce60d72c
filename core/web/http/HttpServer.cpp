#include "web/http/HttpServer.h"

#include "base/ThreadName.h"
#include "base/Utf8Path.h"
#include "net/socket/Ipv4Address.h"
#include "net/socket/Sockets.h"
#include "profile/AtomicFile.h"
#include "text/TextFormat.h"
#include "web/OpenSsl.h"
#include "web/WebLog.h"
#include "web/http/HttpConnection.h"
#include "web/http/HttpConnectionHost.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <map>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

namespace quelvo::web {

namespace {

namespace asio = boost::asio;
using boost::system::error_code;
using tcp = asio::ip::tcp;

constexpr std::chrono::milliseconds tickPeriod{100};
constexpr const char* threadName = "quelvo-web";

// IPv4 text, an IPv4-mapped IPv6 address too.
std::string PeerText(const tcp::socket& socket) {
    error_code error;
    const std::string text = socket.remote_endpoint(error).address().to_string();
    if (error) {
        return "?";
    }
    const auto mapped = net::ParseMappedIpv4(text);
    return mapped ? net::Ipv4Text(*mapped) : text;
}

// A PEM file's bytes, or the reason for the operator why it cannot be read.
std::optional<std::string> ReadPem(const std::string& file, text::TextId unreadable,
                                   std::string& problem) {
    profile::WholeFile read = profile::ReadWholeFile(base::PathFromUtf8(file));
    if (read.status != profile::WholeFile::Status::read) {
        problem = text::FormatText(unreadable, file, read.error.message());
        return std::nullopt;
    }
    return std::move(read.bytes);
}

bool IsKeyMismatch(const error_code& error) {
    const auto code = static_cast<unsigned long>(error.value());
    return error.category() == asio::error::get_ssl_category() &&
           ERR_GET_LIB(code) == ERR_LIB_X509 && ERR_GET_REASON(code) == X509_R_KEY_VALUES_MISMATCH;
}

// The operator's certificate chain and key, TLS 1.2 at least; the reason for the operator when
// they cannot be used.
std::string PrepareTls(asio::ssl::context& tls, const HttpServerOptions& options) {
    using text::FormatText;
    using text::TextId;
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::single_dh_use);
    std::string problem;
    const auto chain = ReadPem(options.certificateFile, TextId::webCertificateUnreadable, problem);
    const auto key =
        chain ? ReadPem(options.keyFile, TextId::webKeyUnreadable, problem) : std::nullopt;
    if (!key) {
        return problem;
    }
    error_code error;
    tls.use_certificate_chain(asio::buffer(*chain), error);
    if (error) {
        return FormatText(TextId::webCertificateUnreadable, options.certificateFile,
                          error.message());
    }
    tls.use_private_key(asio::buffer(*key), asio::ssl::context::pem, error);
    if (IsKeyMismatch(error) || (!error && SSL_CTX_check_private_key(tls.native_handle()) != 1)) {
        ERR_clear_error();
        return FormatText(TextId::webKeyMismatch, options.keyFile, options.certificateFile);
    }
    if (error) {
        return FormatText(TextId::webKeyUnreadable, options.keyFile, error.message());
    }
    return {};
}

} // namespace

// What lives while the server listens: the I/O context and its thread, the acceptor and every
// connection. Made and started off the I/O thread; everything else on it.
class HttpServer::Running final : public HttpConnectionHost {
public:
    Running(HttpHandler& handler, const HttpServerOptions& options, RequestId& lastId)
        : handler_(handler), limits_(options.limits), lastId_(lastId) {}

    ~Running() override {
        if (thread_.joinable()) {
            stop();
        }
    }

    // The reason for the operator when it cannot listen; empty when it does.
    std::string open(const HttpServerOptions& options) {
        using text::FormatText;
        using text::TextId;
        const auto address = net::ParseIpv4(options.address);
        if (!address) {
            return std::string(text::Text(TextId::webBadAddress));
        }
        if (!options.certificateFile.empty() || !options.keyFile.empty()) {
            try {
                StartOpenSsl();
                tls_.emplace(asio::ssl::context::tls_server);
            } catch (const std::exception& failure) {
                return FormatText(TextId::webTlsUnavailable, failure.what());
            }
            if (std::string problem = PrepareTls(*tls_, options); !problem.empty()) {
                return problem;
            }
        }
        // The system's listening socket as the program's other servers make it, so that a
        // port closed a moment ago binds again and another program cannot take it.
        const net::Listening listening =
            net::ListenTcp(*address, static_cast<std::uint16_t>(options.port));
        if (listening.port == 0) {
            return FormatText(TextId::webCannotListen, options.address, options.port,
                              listening.error);
        }
        error_code error;
        acceptor_.assign(tcp::v4(),
                         static_cast<tcp::acceptor::native_handle_type>(listening.socket), error);
        if (error) {
            net::CloseSocket(listening.socket);
            return FormatText(TextId::webCannotListen, options.address, options.port,
                              error.message());
        }
        port_ = listening.port;
        return {};
    }

    void start() {
        accept();
        tick();
        thread_ = std::thread([this] { io_.run(); });
        base::NameThread(thread_, threadName);
    }

    // Off the I/O thread: closes everything on it, lets what that ends run to its end, and
    // waits for the thread.
    void stop() {
        asio::post(io_, [this] { shutDown(); });
        thread_.join();
    }

    void post(std::function<void()> task) { asio::post(io_, std::move(task)); }

    std::uint16_t port() const { return port_; }

    void respond(RequestId id, HttpResponse response) {
        const auto found = pending_.find(id);
        if (found == pending_.end()) {
            return;
        }
        const std::shared_ptr<HttpConnection> connection = found->second.lock();
        pending_.erase(found);
        if (connection) {
            connection->respond(std::move(response));
        }
    }

    bool sendEvent(RequestId id, std::string_view bytes) {
        const std::shared_ptr<HttpConnection> connection = stream(id);
        return connection && connection->sendEvent(bytes);
    }

    void closeStream(RequestId id) {
        if (const std::shared_ptr<HttpConnection> connection = stream(id)) {
            connection->close();
        }
    }

    int connectionCount() const { return counted_; }

    const HttpLimits& limits() const override { return limits_; }

    HttpHandler& handler() override { return handler_; }

    RequestId requestArrived(const std::shared_ptr<HttpConnection>& connection) override {
        const RequestId id = ++lastId_;
        pending_.emplace(id, connection);
        return id;
    }

    void streamOpened(RequestId id, const std::shared_ptr<HttpConnection>& connection) override {
        streams_.emplace(id, connection);
    }

    void connectionClosed(const HttpConnection& connection, RequestId pending,
                          RequestId stream) override {
        if (connection.counted()) {
            --counted_;
            if (--perAddress_[connection.peer()] == 0) {
                perAddress_.erase(connection.peer());
            }
        }
        pending_.erase(pending);
        if (stream != 0) {
            streams_.erase(stream);
            // Later, so that the handler never hears of it inside its own call to the server.
            asio::post(io_, [this, stream] { handler_.streamClosed(stream); });
        }
        connections_.erase(&connection);
    }

private:
    std::shared_ptr<HttpConnection> stream(RequestId id) const {
        const auto found = streams_.find(id);
        return found == streams_.end() ? nullptr : found->second.lock();
    }

    void accept() {
        acceptor_.async_accept([this](const error_code& error, tcp::socket socket) {
            if (stopping_) {
                return;
            }
            if (error) {
                // Out of descriptors, say: tried again at the next tick rather than at once.
                base::log::Warning(webLog) << "cannot accept a connection: " << error.message();
                acceptPaused_ = true;
                return;
            }
            accepted(std::move(socket));
            accept();
        });
    }

    void accepted(tcp::socket socket) {
        std::string peer = PeerText(socket);
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        const char* refusal = nullptr;
        if (counted_ >= limits_.maxConnections) {
            refusal = "too many connections";
        } else if (const auto same = perAddress_.find(peer);
                   same != perAddress_.end() && same->second >= limits_.maxPerAddress) {
            refusal = "too many connections from this address";
        }
        const bool counted = refusal == nullptr;
        std::shared_ptr<HttpConnection> connection =
            tls_ ? MakeTlsConnection(*this, std::move(socket), *tls_, peer, counted)
                 : MakePlainConnection(*this, std::move(socket), peer, counted);
        connections_.emplace(connection.get(), connection);
        if (!counted) {
            connection->refuseAtOnce(refusal);
            return;
        }
        ++counted_;
        ++perAddress_[peer];
        base::log::Debug(webLog) << peer << " connected";
        connection->start();
    }

    void tick() {
        ticker_.expires_after(tickPeriod);
        ticker_.async_wait([this](const error_code& error) {
            if (error || stopping_) {
                return;
            }
            if (acceptPaused_) {
                acceptPaused_ = false;
                accept();
            }
            const auto now = HttpConnection::Clock::now();
            for (const std::shared_ptr<HttpConnection>& connection : everyConnection()) {
                connection->checkTime(now);
            }
            handler_.tick();
            tick();
        });
    }

    void shutDown() {
        stopping_ = true;
        error_code ignored;
        acceptor_.close(ignored);
        ticker_.cancel();
        for (const std::shared_ptr<HttpConnection>& connection : everyConnection()) {
            connection->close();
        }
    }

    // A copy: checking and closing take connections out of the map.
    std::vector<std::shared_ptr<HttpConnection>> everyConnection() const {
        std::vector<std::shared_ptr<HttpConnection>> every;
        every.reserve(connections_.size());
        for (const auto& [key, connection] : connections_) {
            every.push_back(connection);
        }
        return every;
    }

    HttpHandler& handler_;
    const HttpLimits limits_;
    RequestId& lastId_;
    asio::io_context io_;
    std::optional<asio::ssl::context> tls_;
    tcp::acceptor acceptor_{io_};
    asio::steady_timer ticker_{io_};
    std::thread thread_;
    std::uint16_t port_ = 0;
    bool stopping_ = false;
    bool acceptPaused_ = false;
    std::map<const HttpConnection*, std::shared_ptr<HttpConnection>> connections_;
    std::unordered_map<RequestId, std::weak_ptr<HttpConnection>> pending_;
    std::unordered_map<RequestId, std::weak_ptr<HttpConnection>> streams_;
    std::map<std::string, int> perAddress_;
    int counted_ = 0;
};

HttpServer::HttpServer(HttpHandler& handler) : handler_(handler) {}

HttpServer::~HttpServer() {
    close();
}

bool HttpServer::listen(const HttpServerOptions& options) {
    close();
    auto running = std::make_unique<Running>(handler_, options, lastId_);
    std::string problem = running->open(options);
    const std::lock_guard lock(mutex_);
    errorText_ = std::move(problem);
    if (!errorText_.empty()) {
        base::log::Warning(webLog) << "web server not started: " << errorText_;
        return false;
    }
    running_ = std::move(running);
    accepting_ = true;
    running_->start();
    base::log::Info(webLog) << "web server on " << options.address << ":" << running_->port()
                            << (options.certificateFile.empty() ? "" : " with TLS");
    return true;
}

void HttpServer::close() {
    {
        const std::lock_guard lock(mutex_);
        if (!running_) {
            return;
        }
        accepting_ = false;
    }
    // Without the lock: tasks on the I/O thread may still post() (and are dropped).
    running_->stop();
    const std::lock_guard lock(mutex_);
    running_.reset();
}

std::uint16_t HttpServer::port() const {
    const std::lock_guard lock(mutex_);
    return running_ ? running_->port() : 0;
}

std::string HttpServer::errorText() const {
    const std::lock_guard lock(mutex_);
    return errorText_;
}

void HttpServer::post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    if (accepting_) {
        running_->post(std::move(task));
    }
}

void HttpServer::respond(RequestId id, HttpResponse response) {
    if (running_) {
        running_->respond(id, std::move(response));
    }
}

bool HttpServer::sendEvent(RequestId id, std::string_view bytes) {
    return running_ && running_->sendEvent(id, bytes);
}

void HttpServer::closeStream(RequestId id) {
    if (running_) {
        running_->closeStream(id);
    }
}

int HttpServer::connectionCount() const {
    return running_ ? running_->connectionCount() : 0;
}

} // namespace quelvo::web
