// The web server on real loopback sockets, with a handler of the test's own and short limits
// where a test waits for one to pass.

#include "web/http/HttpServer.h"

#include "tests/core/web/HttpTestClient.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestCertificate.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/WarningLog.h"
#include "text/TextFormat.h"
#include "web/OpenSsl.h"

#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <system_error>
#include <vector>

namespace quelvo::web {
namespace {

using quelvo::test::WaitUntil;
using test::HttpTestClient;
using test::TestResponse;

// Records what the server hands it; answers at once with the path as the body unless a test
// answers otherwise.
class TestHandler final : public HttpHandler {
public:
    HttpServer* server = nullptr;
    // On the I/O thread; by default answers 200 with the path.
    std::function<void(RequestId, const HttpRequest&)> answer;

    void handle(RequestId id, const HttpRequest& request) override {
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
            ids_.push_back(id);
        }
        if (answer) {
            answer(id, request);
            return;
        }
        HttpResponse response;
        response.contentType = "text/plain";
        response.body = request.path;
        server->respond(id, response);
    }
    void streamClosed(RequestId id) override {
        const std::lock_guard lock(mutex_);
        closedStreams_.push_back(id);
    }
    void tick() override {}

    std::vector<HttpRequest> requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }
    std::vector<RequestId> ids() const {
        const std::lock_guard lock(mutex_);
        return ids_;
    }
    std::vector<RequestId> closedStreams() const {
        const std::lock_guard lock(mutex_);
        return closedStreams_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<HttpRequest> requests_;
    std::vector<RequestId> ids_;
    std::vector<RequestId> closedStreams_;
};

// What call returns when run on the server's I/O thread.
template <typename Call> auto OnIoThread(HttpServer& server, Call call) {
    std::promise<decltype(call())> result;
    auto future = result.get_future();
    server.post([&] { result.set_value(call()); });
    EXPECT_EQ(future.wait_for(quelvo::test::generousDeadline), std::future_status::ready);
    return future.get();
}

HttpResponse EventStream() {
    HttpResponse response;
    response.eventStream = true;
    response.body = "retry: 1000\n\n";
    return response;
}

class HttpServerTest : public ::testing::Test {
protected:
    HttpServerTest() { handler.server = &server; }

    void listen(const HttpLimits& limits = {}) {
        HttpServerOptions options;
        options.address = "127.0.0.1";
        options.limits = limits;
        ASSERT_TRUE(server.listen(options)) << server.errorText();
    }

    // A client whose connection the server has taken (counted), so that later ones meet the
    // limits in order.
    std::unique_ptr<HttpTestClient> connectedClient(int expectedConnections) {
        auto client = std::make_unique<HttpTestClient>(server.port());
        EXPECT_TRUE(client->connected());
        EXPECT_TRUE(WaitUntil([&] {
            return OnIoThread(server, [&] { return server.connectionCount(); }) ==
                   expectedConnections;
        }));
        return client;
    }

    TestHandler handler;
    HttpServer server{handler};
};

TEST_F(HttpServerTest, HandsOverARequestAndSendsItsAnswerWithTheHeadersOfEveryAnswer) {
    listen();
    handler.answer = [&](RequestId id, const HttpRequest&) {
        HttpResponse response;
        response.body = R"({"ok":true})";
        response.headers = {{"Set-Cookie", "a=1"}, {"Retry-After", "3"}};
        server.respond(id, response);
    };
    HttpTestClient client(server.port());
    ASSERT_TRUE(client.send("POST /api/turn?x=1 HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            "X-CSRF-Token: abc\r\nContent-Length: 4\r\n\r\nbody"));
    const auto response = client.readResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, R"({"ok":true})");
    EXPECT_EQ(response->headers.at("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(response->headers.at("cache-control"), "no-store");
    EXPECT_EQ(response->headers.at("x-content-type-options"), "nosniff");
    EXPECT_EQ(response->headers.at("x-frame-options"), "DENY");
    EXPECT_EQ(response->headers.at("referrer-policy"), "no-referrer");
    EXPECT_EQ(response->headers.count("content-security-policy"), 1u);
    EXPECT_EQ(response->headers.at("retry-after"), "3");
    EXPECT_EQ(response->headers.count("strict-transport-security"), 0u);

    const auto requests = handler.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/turn");
    EXPECT_EQ(requests[0].query, "x=1");
    EXPECT_EQ(requests[0].header("x-csrf-token"), "abc");
    EXPECT_EQ(requests[0].body, "body");
    EXPECT_EQ(requests[0].peer, "127.0.0.1");
    EXPECT_FALSE(requests[0].secure);
}

TEST_F(HttpServerTest, AnAnswerMayComeLaterFromAnotherThreadThroughPost) {
    listen();
    handler.answer = [](RequestId, const HttpRequest&) {};
    HttpTestClient client(server.port());
    ASSERT_TRUE(client.get("/later"));
    ASSERT_TRUE(WaitUntil([&] { return handler.ids().size() == 1; }));
    const RequestId id = handler.ids()[0];
    server.post([&, id] {
        HttpResponse response;
        response.status = 202;
        response.body = "late";
        server.respond(id, response);
        // A second answer to the same request is ignored.
        server.respond(id, response);
    });
    const auto response = client.readResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 202);
    EXPECT_EQ(response->body, "late");
}

TEST_F(HttpServerTest, KeepsAConnectionForItsNextRequestUntilTheClientAsksToClose) {
    listen();
    HttpTestClient client(server.port());
    ASSERT_TRUE(client.get("/one"));
    ASSERT_TRUE(client.get("/two"));
    const auto one = client.readResponse();
    const auto two = client.readResponse();
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->body, "/one");
    EXPECT_EQ(two->body, "/two");
    EXPECT_EQ(OnIoThread(server, [&] { return server.connectionCount(); }), 1);

    ASSERT_TRUE(client.get("/three", "Connection: close\r\n"));
    const auto three = client.readResponse();
    ASSERT_TRUE(three);
    EXPECT_EQ(three->headers.at("connection"), "close");
    EXPECT_TRUE(client.closedByServer());
}

struct RefusalCase {
    const char* name;
    std::string request;
    int status;
};

class RefusalTest : public HttpServerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, AnswersWithItsStatusInJsonLogsTheReasonAndCloses) {
    quelvo::test::WarningLog log("quelvo.web");
    HttpLimits limits;
    limits.maxHeaderBytes = 1024;
    limits.maxBodyBytes = 64;
    listen(limits);
    HttpTestClient client(server.port());
    ASSERT_TRUE(client.send(GetParam().request));
    const auto response = client.readResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, GetParam().status);
    EXPECT_EQ(response->body.rfind("{\"error\":\"", 0), 0u) << response->body;
    EXPECT_EQ(response->headers.at("content-type"), "application/json; charset=utf-8");
    EXPECT_TRUE(client.closedByServer());
    EXPECT_TRUE(handler.requests().empty());
    const auto warnings = log.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("127.0.0.1"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(std::to_string(GetParam().status)), std::string::npos);
    EXPECT_EQ(warnings[0].find("hunter2"), std::string::npos) << warnings[0];
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RefusalTest,
    ::testing::Values(
        RefusalCase{"BodyTooLarge",
                    "POST /api/session HTTP/1.1\r\nHost: h\r\nContent-Length: 65\r\n\r\n"
                    "{\"password\":\"hunter2\"}",
                    413},
        RefusalCase{"HeadersTooLarge",
                    "GET / HTTP/1.1\r\nHost: h\r\nX-Long: " + std::string(1100, 'a') + "\r\n\r\n",
                    431},
        RefusalCase{"NotHttp", "hunter2 hunter2\r\n\r\n", 400}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConnectionLimitCase {
    const char* name;
    int maxConnections;
    int maxPerAddress;
};

class ConnectionLimitTest : public HttpServerTest,
                            public ::testing::WithParamInterface<ConnectionLimitCase> {};

TEST_P(ConnectionLimitTest, RefusesAConnectionBeyondTheLimitWith503AndServesTheOthers) {
    quelvo::test::WarningLog log("quelvo.web");
    HttpLimits limits;
    limits.maxConnections = GetParam().maxConnections;
    limits.maxPerAddress = GetParam().maxPerAddress;
    listen(limits);
    const auto first = connectedClient(1);
    const auto second = connectedClient(2);
    HttpTestClient third(server.port());
    const auto refused = third.readResponse();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);
    EXPECT_TRUE(third.closedByServer());
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find("127.0.0.1"), std::string::npos);

    ASSERT_TRUE(second->get("/still"));
    const auto served = second->readResponse();
    ASSERT_TRUE(served);
    EXPECT_EQ(served->body, "/still");
    EXPECT_EQ(OnIoThread(server, [&] { return server.connectionCount(); }), 2);
}

INSTANTIATE_TEST_SUITE_P(Limits, ConnectionLimitTest,
                         ::testing::Values(ConnectionLimitCase{"InAll", 2, 96},
                                           ConnectionLimitCase{"PerAddress", 128, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpServerTest, ASlowRequestIsAnsweredWith408AndAQuietConnectionClosed) {
    quelvo::test::WarningLog log("quelvo.web");
    HttpLimits limits;
    limits.requestTimeout = std::chrono::seconds(1);
    listen(limits);
    HttpTestClient slow(server.port());
    HttpTestClient quiet(server.port());
    ASSERT_TRUE(slow.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    const auto response = slow.readResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 408);
    EXPECT_TRUE(slow.closedByServer());
    EXPECT_TRUE(quiet.closedByServer());
    EXPECT_TRUE(handler.requests().empty());
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find("408"), std::string::npos);
}

TEST_F(HttpServerTest, AnEventStreamCarriesEventsAndKeepAlivesAndEndsWhenTheClientGoes) {
    HttpLimits limits;
    limits.requestTimeout = std::chrono::seconds(1);
    limits.keepAliveIdle = std::chrono::seconds(1);
    limits.eventKeepAlive = std::chrono::seconds(1);
    listen(limits);
    handler.answer = [&](RequestId id, const HttpRequest&) { server.respond(id, EventStream()); };
    HttpTestClient client(server.port());
    ASSERT_TRUE(client.get("/api/events"));
    const auto head = client.readHead();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->headers.at("content-type"), "text/event-stream");
    EXPECT_EQ(head->headers.at("cache-control"), "no-store");
    EXPECT_EQ(head->headers.count("content-length"), 0u);
    EXPECT_EQ(client.readUntil("\n\n"), "retry: 1000\n\n");

    const RequestId id = handler.ids().at(0);
    EXPECT_TRUE(OnIoThread(server, [&] { return server.sendEvent(id, "data: 1\n\n"); }));
    EXPECT_EQ(client.readUntil("\n\n"), "data: 1\n\n");
    // Past every time-out but the stream's own: quiet, it is kept alive, and lives on.
    EXPECT_EQ(client.readUntil("\n\n"), ": keep-alive\n\n");
    EXPECT_EQ(client.readUntil("\n\n"), ": keep-alive\n\n");
    EXPECT_TRUE(OnIoThread(server, [&] { return server.sendEvent(id, "data: 2\n\n"); }));
    EXPECT_EQ(client.readUntil("data: 2\n\n").find("data: 2\n\n") != std::string::npos, true);

    client.hangUp();
    ASSERT_TRUE(WaitUntil([&] { return handler.closedStreams().size() == 1; }));
    EXPECT_EQ(handler.closedStreams()[0], id);
    EXPECT_FALSE(OnIoThread(server, [&] { return server.sendEvent(id, "data: 3\n\n"); }));
}

TEST_F(HttpServerTest, AStreamWhoseClientDoesNotReadIsClosedInsteadOfBufferingForever) {
    HttpLimits limits;
    limits.maxStreamBacklogBytes = 64 * 1024;
    listen(limits);
    handler.answer = [&](RequestId id, const HttpRequest&) { server.respond(id, EventStream()); };
    HttpTestClient client(server.port());
    ASSERT_TRUE(client.get("/api/events"));
    ASSERT_TRUE(WaitUntil([&] { return handler.ids().size() == 1; }));
    const RequestId id = handler.ids()[0];
    const std::string event = "data: " + std::string(16 * 1024, 'x') + "\n\n";
    // The system's buffers take some megabytes first.
    constexpr int enough = 100000;
    const int taken = OnIoThread(server, [&] {
        int sent = 0;
        while (sent < enough && server.sendEvent(id, event)) {
            ++sent;
        }
        return sent;
    });
    EXPECT_LT(taken, enough);
    ASSERT_TRUE(WaitUntil([&] { return handler.closedStreams().size() == 1; }));
    EXPECT_EQ(handler.closedStreams()[0], id);
}

TEST_F(HttpServerTest, CloseEndsEveryStreamAndTheServerListensAgainAfterwards) {
    listen();
    handler.answer = [&](RequestId id, const HttpRequest&) { server.respond(id, EventStream()); };
    HttpTestClient one(server.port());
    HttpTestClient two(server.port());
    ASSERT_TRUE(one.get("/api/events"));
    ASSERT_TRUE(two.get("/api/events"));
    ASSERT_TRUE(one.readHead() && two.readHead());
    server.close();
    EXPECT_EQ(handler.closedStreams().size(), 2u);
    EXPECT_EQ(server.port(), 0);
    EXPECT_TRUE(one.closedByServer());
    EXPECT_TRUE(two.closedByServer());
    server.close();

    handler.answer = nullptr;
    listen();
    HttpTestClient again(server.port());
    ASSERT_TRUE(again.get("/again"));
    const auto response = again.readResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, "/again");
    EXPECT_GT(handler.ids().back(), handler.ids().front());
}

TEST_F(HttpServerTest, APortInUseIsRefusedWithTheReason) {
    listen();
    TestHandler other;
    HttpServer second(other);
    HttpServerOptions options;
    options.address = "127.0.0.1";
    options.port = server.port();
    EXPECT_FALSE(second.listen(options));
    EXPECT_NE(second.errorText().find(std::to_string(server.port())), std::string::npos)
        << second.errorText();
    EXPECT_EQ(second.port(), 0);
}

class TlsTest : public HttpServerTest {
protected:
    // OpenSSL as the program starts it, before the certificate is made.
    static void SetUpTestSuite() { StartOpenSsl(); }

    quelvo::test::TempFolder folder{"quelvo-tls"};
    quelvo::test::TestCertificate certificate = quelvo::test::WriteTestCertificate(folder.path());
};

TEST_F(TlsTest, ServesOverTlsWithTheOperatorsCertificate) {
    HttpServerOptions options;
    options.address = "127.0.0.1";
    options.certificateFile = certificate.certificateFile.string();
    options.keyFile = certificate.keyFile.string();
    ASSERT_TRUE(server.listen(options)) << server.errorText();
    HttpTestClient client(server.port(), certificate.certificateFile);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.get("/secure"));
    const auto response = client.readResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, "/secure");
    ASSERT_EQ(handler.requests().size(), 1u);
    EXPECT_TRUE(handler.requests()[0].secure);
}

TEST_F(TlsTest, RefusesAKeyOfAnotherCertificateAndAFileItCannotRead) {
    const auto other = quelvo::test::WriteTestCertificate(folder.path(), "other");
    const std::string missing = (folder / "missing.crt").string();
    const struct {
        std::string certificate, key, problem;
    } cases[] = {
        {certificate.certificateFile.string(), other.keyFile.string(),
         text::FormatText(text::TextId::webKeyMismatch, other.keyFile.string(),
                          certificate.certificateFile.string())},
        {missing, certificate.keyFile.string(),
         text::FormatText(text::TextId::webCertificateUnreadable, missing,
                          std::make_error_code(std::errc::no_such_file_or_directory).message())},
    };
    for (const auto& tried : cases) {
        HttpServerOptions options;
        options.address = "127.0.0.1";
        options.certificateFile = tried.certificate;
        options.keyFile = tried.key;
        EXPECT_FALSE(server.listen(options)) << tried.key;
        EXPECT_EQ(server.errorText(), tried.problem);
        EXPECT_EQ(server.port(), 0);
    }
}

} // namespace
} // namespace quelvo::web
