#pragma once
// A client of the web server for its tests, over loopback, plain or TLS: each call runs its own
// small I/O context until the operation ends or a generous deadline passes, so that no test
// waits forever and none relies on a sleep.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quelvo::web::test {

inline constexpr std::chrono::seconds clientDeadline{20};

struct TestResponse {
    int status = 0;
    // Names in lower case; the last of a repeated name.
    std::map<std::string, std::string> headers;
    std::string body;
};

class HttpTestClient {
public:
    // Plain HTTP.
    explicit HttpTestClient(std::uint16_t port);
    // TLS, trusting only the given certificate.
    HttpTestClient(std::uint16_t port, const std::filesystem::path& trustedCertificate);

    bool connected() const { return connected_; }
    bool send(std::string_view bytes);
    // "GET path HTTP/1.1" with a Host header and the extra header lines given.
    bool get(std::string_view path, std::string_view extraHeaders = {});
    // One whole answer; none at an end or past the deadline.
    std::optional<TestResponse> readResponse();
    // An answer's head only, for an event stream.
    std::optional<TestResponse> readHead();
    // Reads until text has come; what came, up to the deadline.
    std::string readUntil(std::string_view text);
    // True when the server ends the connection before the deadline (what it sent before is
    // dropped).
    bool closedByServer();
    void hangUp();

private:
    // The operation's result; none when the deadline passed (the operation is cancelled).
    template <typename Operation> std::optional<boost::system::error_code> run(Operation operation);
    template <typename Operation> bool succeeds(Operation operation);
    // Some bytes into the buffer.
    std::optional<boost::system::error_code> readSome();

    boost::asio::io_context io_;
    boost::asio::ssl::context tls_;
    boost::asio::ssl::stream<boost::asio::ip::tcp::socket> stream_;
    bool secure_ = false;
    bool connected_ = false;
    boost::beast::flat_buffer buffer_;
};

} // namespace quelvo::web::test
