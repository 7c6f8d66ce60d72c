#include "web/http/HttpConnection.h"

#include "web/WebLog.h"
#include "web/http/HttpResponseBytes.h"

#include <algorithm>
#include <array>
#include <boost/asio/buffer.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cctype>
#include <deque>
#include <functional>
#include <optional>

namespace quelvo::web {

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using tcp = asio::ip::tcp;

// After a last answer the client may still be sending (the body of a refused request): its
// bytes are read and dropped for this long, so that closing does not reset the connection
// before the answer is read.
constexpr std::chrono::seconds closingGrace{1};
constexpr std::string_view keepAliveComment = ": keep-alive\n\n";
constexpr std::size_t readChunk = 4096;

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// What happens to a connection, in the order it happens.
enum class Phase {
    handshaking,
    waiting,   // for the first byte of a request
    reading,   // the rest of it
    answering, // the handler has it
    writing,   // the answer
    streaming, // events, until either side ends
    closing,   // the last answer written, the client's last bytes dropped
    closed,
};

// Everything but the stream's own calls, which the two kinds of connection give.
class Connection : public HttpConnection {
public:
    Connection(HttpConnectionHost& host, std::string peer, bool counted, bool secure)
        : HttpConnection(std::move(peer), counted), host_(host), secure_(secure) {}

    void start() override {
        setDeadline(host_.limits().requestTimeout);
        phase_ = Phase::handshaking;
        handshake([self = self()](const error_code& error) { self->handshaken(error); });
    }

    void refuseAtOnce(std::string_view reason) override {
        base::log::Warning(webLog) << "refused " << peer() << ": " << reason;
        if (secure_) {
            close();
            return;
        }
        keepAlive_ = false;
        finishWith(Refusal(503, reason));
    }

    void respond(HttpResponse response) override {
        if (phase_ != Phase::answering) {
            return;
        }
        pending_ = 0;
        if (response.eventStream) {
            phase_ = Phase::streaming;
            stream_ = answered_;
            clearDeadline();
            lastQueued_ = Clock::now();
            host_.streamOpened(stream_, self());
            queue(ResponseBytes(response, false));
            watchStream();
            return;
        }
        finishWith(std::move(response));
    }

    bool sendEvent(std::string_view bytes) override {
        if (phase_ != Phase::streaming) {
            return false;
        }
        if (backlog_ + bytes.size() > host_.limits().maxStreamBacklogBytes) {
            base::log::Warning(webLog)
                << "closed the event stream of " << peer() << ": it reads too slowly";
            close();
            return false;
        }
        lastQueued_ = Clock::now();
        queue(std::string(bytes));
        return true;
    }

    void close() override {
        if (phase_ == Phase::closed) {
            return;
        }
        phase_ = Phase::closed;
        // The host lets go of the connection; it lives to the end of this call.
        const auto keep = self();
        closeTransport();
        host_.connectionClosed(*this, pending_, stream_);
        pending_ = 0;
    }

    void checkTime(Clock::time_point now) override {
        if (phase_ == Phase::streaming) {
            if (writes_.empty() && now - lastQueued_ >= host_.limits().eventKeepAlive) {
                lastQueued_ = now;
                queue(std::string(keepAliveComment));
            }
            return;
        }
        if (!deadline_ || now < *deadline_) {
            return;
        }
        clearDeadline();
        switch (phase_) {
        case Phase::reading:
            // The read ends as cancelled and answers 408.
            timedOut_ = true;
            cancelTransport();
            return;
        case Phase::handshaking:
            base::log::Warning(webLog) << "closed " << peer() << ": no TLS handshake in time";
            break;
        case Phase::writing:
            base::log::Warning(webLog) << "closed " << peer() << ": it reads too slowly";
            break;
        default:
            base::log::Debug(webLog) << "closed " << peer() << ": quiet";
            break;
        }
        close();
    }

protected:
    using Done = std::function<void(const error_code&)>;
    using Moved = std::function<void(const error_code&, std::size_t)>;

    virtual void handshake(Done done) = 0;
    virtual void readSome(asio::mutable_buffer into, Moved done) = 0;
    virtual void readRequest(boost::beast::flat_buffer& buffer,
                             http::request_parser<http::string_body>& parser, Moved done) = 0;
    virtual void write(asio::const_buffer bytes, Moved done) = 0;
    virtual void cancelTransport() = 0;
    // Ends the sending side only: the client reads to the end of the last answer.
    virtual void shutdownSending() = 0;
    virtual void closeTransport() = 0;

private:
    std::shared_ptr<Connection> self() {
        return std::static_pointer_cast<Connection>(shared_from_this());
    }
    void setDeadline(Clock::duration after) { deadline_ = Clock::now() + after; }
    void clearDeadline() { deadline_.reset(); }

    void handshaken(const error_code& error) {
        if (phase_ == Phase::closed) {
            return;
        }
        if (error) {
            base::log::Warning(webLog)
                << "refused " << peer() << ": TLS handshake failed: " << error.message();
            close();
            return;
        }
        waitForRequest(host_.limits().requestTimeout);
    }

    void waitForRequest(Clock::duration idle) {
        phase_ = Phase::waiting;
        setDeadline(idle);
        if (buffer_.size() > 0) {
            readRest();
            return;
        }
        readSome(buffer_.prepare(readChunk),
                 [self = self()](const error_code& error, std::size_t bytes) {
                     self->firstBytesArrived(error, bytes);
                 });
    }

    void firstBytesArrived(const error_code& error, std::size_t bytes) {
        if (phase_ == Phase::closed) {
            return;
        }
        buffer_.commit(bytes);
        if (error) {
            base::log::Debug(webLog) << peer() << " went: " << error.message();
            close();
            return;
        }
        readRest();
    }

    void readRest() {
        phase_ = Phase::reading;
        setDeadline(host_.limits().requestTimeout);
        timedOut_ = false;
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(host_.limits().maxHeaderBytes));
        parser_->body_limit(host_.limits().maxBodyBytes);
        readRequest(buffer_, *parser_, [self = self()](const error_code& error, std::size_t) {
            self->requestRead(error);
        });
    }

    void requestRead(const error_code& error) {
        if (phase_ == Phase::closed) {
            return;
        }
        if (error) {
            refuseRead(error);
            return;
        }
        clearDeadline();
        auto message = parser_->release();
        parser_.reset();
        keepAlive_ = message.keep_alive();
        HttpRequest request;
        request.method = std::string(message.method_string());
        const std::string_view target = message.target();
        const std::size_t question = target.find('?');
        request.path = std::string(target.substr(0, question));
        if (question != std::string_view::npos) {
            request.query = std::string(target.substr(question + 1));
        }
        for (const auto& field : message) {
            request.headers.emplace_back(LowerCase(field.name_string()), field.value());
        }
        request.body = std::move(message.body());
        request.peer = peer();
        request.secure = secure_;
        phase_ = Phase::answering;
        answered_ = pending_ = host_.requestArrived(self());
        base::log::Debug(webLog) << peer() << " " << request.method << " " << request.path;
        host_.handler().handle(answered_, request);
    }

    // A request that broke the rules, or a client gone while it sent.
    void refuseRead(const error_code& error) {
        if (error == http::error::header_limit) {
            refuse(431, "request headers too large");
        } else if (error == http::error::body_limit) {
            refuse(413, "request body too large");
        } else if (error == asio::error::operation_aborted && timedOut_) {
            refuse(408, "request time-out");
        } else if (error.category() == http::make_error_code(http::error::bad_target).category() &&
                   error != http::error::end_of_stream && error != http::error::partial_message) {
            refuse(400, "bad request");
        } else {
            base::log::Debug(webLog) << peer() << " went while it sent: " << error.message();
            close();
        }
    }

    void refuse(int status, std::string_view reason) {
        base::log::Warning(webLog) << "refused " << peer() << ": " << status << " " << reason;
        keepAlive_ = false;
        finishWith(Refusal(status, reason));
    }

    // A whole answer, after which the connection reads the next request or closes.
    void finishWith(const HttpResponse& response) {
        phase_ = Phase::writing;
        setDeadline(host_.limits().requestTimeout);
        queue(ResponseBytes(response, keepAlive_));
    }

    void queue(std::string bytes) {
        backlog_ += bytes.size();
        writes_.push_back(std::move(bytes));
        if (writes_.size() == 1) {
            writeFront();
        }
    }

    void writeFront() {
        write(asio::buffer(writes_.front()),
              [self = self()](const error_code& error, std::size_t) { self->written(error); });
    }

    void written(const error_code& error) {
        if (phase_ == Phase::closed) {
            return;
        }
        if (error) {
            base::log::Debug(webLog) << peer() << " went while it read: " << error.message();
            close();
            return;
        }
        backlog_ -= writes_.front().size();
        writes_.pop_front();
        if (!writes_.empty()) {
            writeFront();
        } else if (phase_ == Phase::writing) {
            allWritten();
        }
    }

    void allWritten() {
        if (keepAlive_) {
            waitForRequest(host_.limits().keepAliveIdle);
            return;
        }
        phase_ = Phase::closing;
        setDeadline(closingGrace);
        shutdownSending();
        dropUntilEnd();
    }

    // Reads and drops what a client sends until it ends: how an event stream and a closing
    // connection see their client go.
    void dropUntilEnd() {
        readSome(asio::buffer(dropped_), [self = self()](const error_code& error, std::size_t) {
            if (self->phase_ == Phase::closed) {
                return;
            }
            if (error) {
                self->close();
                return;
            }
            self->dropUntilEnd();
        });
    }

    void watchStream() {
        buffer_.clear();
        dropUntilEnd();
    }

    HttpConnectionHost& host_;
    const bool secure_;
    Phase phase_ = Phase::handshaking;
    std::optional<Clock::time_point> deadline_;
    bool timedOut_ = false;
    bool keepAlive_ = true;
    boost::beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::array<char, readChunk> dropped_{};
    // The request being answered (answered_), while the handler has it (pending_).
    RequestId answered_ = 0;
    RequestId pending_ = 0;
    RequestId stream_ = 0;
    std::deque<std::string> writes_;
    std::size_t backlog_ = 0;
    Clock::time_point lastQueued_;
};

// The stream's calls for a plain socket or a TLS stream over one.
template <typename Stream> class ConnectionOver final : public Connection {
public:
    template <typename... StreamArguments>
    ConnectionOver(HttpConnectionHost& host, std::string peer, bool counted,
                   StreamArguments&&... arguments)
        : Connection(host, std::move(peer), counted, secure),
          stream_(std::forward<StreamArguments>(arguments)...) {}

private:
    static constexpr bool secure = !std::is_same_v<Stream, tcp::socket>;

    tcp::socket& socket() {
        if constexpr (secure) {
            return stream_.next_layer();
        } else {
            return stream_;
        }
    }

    void handshake(Done done) override {
        if constexpr (secure) {
            stream_.async_handshake(asio::ssl::stream_base::server, std::move(done));
        } else {
            done(error_code());
        }
    }
    void readSome(asio::mutable_buffer into, Moved done) override {
        stream_.async_read_some(into, std::move(done));
    }
    void readRequest(boost::beast::flat_buffer& buffer,
                     http::request_parser<http::string_body>& parser, Moved done) override {
        http::async_read(stream_, buffer, parser, std::move(done));
    }
    void write(asio::const_buffer bytes, Moved done) override {
        asio::async_write(stream_, bytes, std::move(done));
    }
    void cancelTransport() override {
        error_code ignored;
        socket().cancel(ignored);
    }
    void shutdownSending() override {
        error_code ignored;
        socket().shutdown(tcp::socket::shutdown_send, ignored);
    }
    void closeTransport() override {
        error_code ignored;
        socket().shutdown(tcp::socket::shutdown_both, ignored);
        socket().close(ignored);
    }

    Stream stream_;
};

} // namespace

std::shared_ptr<HttpConnection> MakePlainConnection(HttpConnectionHost& host, tcp::socket socket,
                                                    std::string peer, bool counted) {
    return std::make_shared<ConnectionOver<tcp::socket>>(host, std::move(peer), counted,
                                                         std::move(socket));
}

std::shared_ptr<HttpConnection> MakeTlsConnection(HttpConnectionHost& host, tcp::socket socket,
                                                  asio::ssl::context& tls, std::string peer,
                                                  bool counted) {
    return std::make_shared<ConnectionOver<asio::ssl::stream<tcp::socket>>>(
        host, std::move(peer), counted, std::move(socket), tls);
}

} // namespace quelvo::web
