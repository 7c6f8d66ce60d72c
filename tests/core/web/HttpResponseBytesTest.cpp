#include "web/http/HttpResponseBytes.h"

#include <gtest/gtest.h>
#include <string>

namespace quelvo::web {
namespace {

bool Has(const std::string& bytes, const std::string& line) {
    return bytes.find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST(HttpResponseBytes, AnAnswerHasItsLengthAndItsHeadersAndTheHandlersReplaceTheTransports) {
    HttpResponse response;
    response.status = 401;
    response.body = R"({"error":"x"})";
    response.headers = {
        {"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}, {"Cache-Control", "max-age=5"}};
    const std::string bytes = ResponseBytes(response, true);
    EXPECT_EQ(bytes.rfind("HTTP/1.1 401 Unauthorized\r\n", 0), 0u) << bytes;
    EXPECT_TRUE(Has(bytes, "Content-Length: 13"));
    EXPECT_TRUE(Has(bytes, "Set-Cookie: a=1") && Has(bytes, "Set-Cookie: b=2"));
    EXPECT_TRUE(Has(bytes, "Cache-Control: max-age=5"));
    EXPECT_FALSE(Has(bytes, "Cache-Control: no-store"));
    EXPECT_FALSE(Has(bytes, "Connection: close"));
    EXPECT_EQ(bytes.substr(bytes.size() - 17), "\r\n\r\n" + response.body);
}

TEST(HttpResponseBytes, ALastAnswerSaysSoAndAnEventStreamHasNoLength) {
    EXPECT_TRUE(Has(ResponseBytes(Refusal(413, "too large"), false), "Connection: close"));
    HttpResponse stream;
    stream.eventStream = true;
    stream.body = "retry: 1000\n\n";
    const std::string bytes = ResponseBytes(stream, true);
    EXPECT_TRUE(Has(bytes, "Content-Type: text/event-stream"));
    EXPECT_TRUE(Has(bytes, "Cache-Control: no-store"));
    EXPECT_EQ(bytes.find("Content-Length"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 17), "\r\n\r\nretry: 1000\n\n");
}

TEST(HttpResponseBytes, ARefusalIsAJsonError) {
    const HttpResponse refusal = Refusal(503, "too many connections");
    EXPECT_EQ(refusal.status, 503);
    EXPECT_EQ(refusal.body, R"({"error":"too many connections"})");
    EXPECT_EQ(refusal.contentType, "application/json; charset=utf-8");
}

} // namespace
} // namespace quelvo::web
