#include "tests/core/web/HttpTestClient.h"

#include "web/OpenSsl.h"

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cctype>
#include <limits>

namespace quelvo::web::test {

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using tcp = asio::ip::tcp;

template <typename Message> TestResponse ResponseOf(const Message& message) {
    TestResponse response;
    response.status = static_cast<int>(message.result_int());
    for (const auto& field : message) {
        std::string name(field.name_string());
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        response.headers[name] = std::string(field.value());
    }
    return response;
}

// OpenSSL as the program starts it, before the client's first use of it.
asio::ssl::context ClientContext() {
    StartOpenSsl();
    return asio::ssl::context(asio::ssl::context::tls_client);
}

} // namespace

HttpTestClient::HttpTestClient(std::uint16_t port) : tls_(ClientContext()), stream_(io_, tls_) {
    connected_ = succeeds([&](auto done) {
        stream_.next_layer().async_connect(tcp::endpoint(asio::ip::address_v4::loopback(), port),
                                           [done](const error_code& error) { done(error); });
    });
}

HttpTestClient::HttpTestClient(std::uint16_t port, const std::filesystem::path& trustedCertificate)
    : HttpTestClient(port) {
    secure_ = true;
    tls_.load_verify_file(trustedCertificate.string());
    stream_.set_verify_mode(asio::ssl::verify_peer);
    connected_ = connected_ && succeeds([&](auto done) {
                     stream_.async_handshake(asio::ssl::stream_base::client, done);
                 });
}

template <typename Operation> std::optional<error_code> HttpTestClient::run(Operation operation) {
    std::optional<error_code> result;
    operation([&](const error_code& error, auto&&...) { result = error; });
    io_.restart();
    io_.run_for(clientDeadline);
    if (!result) {
        error_code ignored;
        stream_.next_layer().cancel(ignored);
        io_.restart();
        io_.run();
        return std::nullopt;
    }
    return result;
}

template <typename Operation> bool HttpTestClient::succeeds(Operation operation) {
    const std::optional<error_code> result = run(operation);
    return result && !*result;
}

std::optional<error_code> HttpTestClient::readSome() {
    return run([&](auto done) {
        const auto committed = [this, done](const error_code& error, std::size_t bytes) {
            buffer_.commit(bytes);
            done(error);
        };
        if (secure_) {
            stream_.async_read_some(buffer_.prepare(4096), committed);
        } else {
            stream_.next_layer().async_read_some(buffer_.prepare(4096), committed);
        }
    });
}

bool HttpTestClient::send(std::string_view bytes) {
    return succeeds([&](auto done) {
        if (secure_) {
            asio::async_write(stream_, asio::buffer(bytes), done);
        } else {
            asio::async_write(stream_.next_layer(), asio::buffer(bytes), done);
        }
    });
}

bool HttpTestClient::get(std::string_view path, std::string_view extraHeaders) {
    return send("GET " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                std::string(extraHeaders) + "\r\n");
}

std::optional<TestResponse> HttpTestClient::readResponse() {
    http::response_parser<http::string_body> parser;
    parser.body_limit(std::numeric_limits<std::uint64_t>::max());
    const bool read = succeeds([&](auto done) {
        if (secure_) {
            http::async_read(stream_, buffer_, parser, done);
        } else {
            http::async_read(stream_.next_layer(), buffer_, parser, done);
        }
    });
    if (!read) {
        return std::nullopt;
    }
    TestResponse response = ResponseOf(parser.get());
    response.body = parser.get().body();
    return response;
}

std::optional<TestResponse> HttpTestClient::readHead() {
    http::response_parser<http::string_body> parser;
    const bool read = succeeds([&](auto done) {
        if (secure_) {
            http::async_read_header(stream_, buffer_, parser, done);
        } else {
            http::async_read_header(stream_.next_layer(), buffer_, parser, done);
        }
    });
    return read ? std::optional(ResponseOf(parser.get())) : std::nullopt;
}

std::string HttpTestClient::readUntil(std::string_view text) {
    const auto arrived = [&] {
        const auto bytes = buffer_.cdata();
        return std::string(static_cast<const char*>(bytes.data()), bytes.size());
    };
    while (arrived().find(text) == std::string::npos) {
        const std::optional<error_code> read = readSome();
        if (!read || *read) {
            break;
        }
    }
    std::string all = arrived();
    const std::size_t end = all.find(text);
    const std::size_t taken = end == std::string::npos ? all.size() : end + text.size();
    buffer_.consume(taken);
    all.resize(taken);
    return all;
}

bool HttpTestClient::closedByServer() {
    for (;;) {
        buffer_.consume(buffer_.size());
        const std::optional<error_code> read = readSome();
        if (!read) {
            return false;
        }
        if (*read) {
            return true;
        }
    }
}

void HttpTestClient::hangUp() {
    error_code ignored;
    stream_.next_layer().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.next_layer().close(ignored);
}

} // namespace quelvo::web::test
