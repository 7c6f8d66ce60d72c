// Boost.Asio and Beast as the web server builds on them, over the system's own sockets (on
// Windows its completion ports, under Wine too): a request and its response across the
// loopback, and a client that hangs up, seen by the read that waits on it, as an event stream
// must see its browser go.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using tcp = asio::ip::tcp;

namespace {

// Each exchange takes milliseconds; the limit only ends a run that would otherwise hang.
constexpr std::chrono::seconds exchangeDeadline{20};

class AsioLoopback : public ::testing::Test {
protected:
    asio::io_context io;
    tcp::acceptor acceptor{io, {asio::ip::make_address("127.0.0.1"), 0}};
    tcp::socket served{io};
    tcp::socket client{io};
    boost::beast::flat_buffer servedBuffer;
    boost::beast::flat_buffer clientBuffer;

    // Accepts the client's connection; each side goes on when its end is up.
    void connect(std::function<void()> servedUp, std::function<void()> clientUp) {
        acceptor.async_accept(served, [servedUp](error_code error) {
            ASSERT_FALSE(error) << error.message();
            servedUp();
        });
        client.async_connect(acceptor.local_endpoint(), [clientUp](error_code error) {
            ASSERT_FALSE(error) << error.message();
            clientUp();
        });
    }
};

TEST_F(AsioLoopback, ARequestAndItsResponse) {
    http::request<http::string_body> sent{http::verb::post, "/api/turn", 11};
    sent.set(http::field::host, "127.0.0.1");
    sent.set(http::field::content_type, "application/json");
    sent.body() = R"({"bearing": 123.4})";
    sent.prepare_payload();
    http::request<http::string_body> received;
    http::response<http::string_body> answer{http::status::ok, 11};
    answer.body() = R"({"ok": true})";
    answer.prepare_payload();
    http::response<http::string_body> reply;
    bool replied = false;

    connect(
        [&] {
            http::async_read(served, servedBuffer, received, [&](error_code error, std::size_t) {
                ASSERT_FALSE(error) << error.message();
                http::async_write(served, answer, [](error_code error, std::size_t) {
                    ASSERT_FALSE(error) << error.message();
                });
            });
        },
        [&] {
            http::async_write(client, sent, [&](error_code error, std::size_t) {
                ASSERT_FALSE(error) << error.message();
                http::async_read(client, clientBuffer, reply, [&](error_code error, std::size_t) {
                    ASSERT_FALSE(error) << error.message();
                    replied = true;
                });
            });
        });
    io.run_for(exchangeDeadline);

    ASSERT_TRUE(replied);
    EXPECT_EQ(received.method(), http::verb::post);
    EXPECT_EQ(received.target(), "/api/turn");
    EXPECT_EQ(received[http::field::content_type], "application/json");
    EXPECT_EQ(received.body(), R"({"bearing": 123.4})");
    EXPECT_EQ(reply.result(), http::status::ok);
    EXPECT_EQ(reply.body(), R"({"ok": true})");
}

TEST_F(AsioLoopback, AClientThatHangsUpEndsTheReadWaitingOnIt) {
    http::request<http::string_body> received;
    bool readEnded = false;
    error_code readError;

    connect(
        [&] {
            http::async_read(served, servedBuffer, received, [&](error_code error, std::size_t) {
                readError = error;
                readEnded = true;
            });
        },
        [&] {
            client.shutdown(tcp::socket::shutdown_both);
            client.close();
        });
    io.run_for(exchangeDeadline);

    ASSERT_TRUE(readEnded);
    EXPECT_EQ(readError, http::error::end_of_stream) << readError.message();
}

} // namespace
