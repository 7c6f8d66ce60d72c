#include "web/http/HttpResponseBytes.h"

#include <algorithm>
#include <array>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <sstream>
#include <utility>
#include <vector>

namespace quelvo::web {

namespace {

namespace http = boost::beast::http;

// Nothing of the remote may be cached, sniffed, framed or leak its address; the page runs no
// inline script or style.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> everyAnswer{{
    {"Cache-Control", "no-store"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
    {"X-Frame-Options", "DENY"},
    {"Content-Security-Policy",
     "default-src 'self'; img-src 'self' data:; style-src 'self'; script-src 'self'; "
     "connect-src 'self'; frame-ancestors 'none'"},
}};

constexpr std::string_view eventStreamType = "text/event-stream";

} // namespace

std::string ResponseBytes(const HttpResponse& response, bool keepAlive) {
    http::response<http::string_body> message;
    message.version(11);
    message.result(static_cast<unsigned>(response.status));
    for (const auto& [name, value] : everyAnswer) {
        message.set(name, value);
    }
    message.set(http::field::content_type,
                response.eventStream ? eventStreamType : std::string_view(response.contentType));
    std::vector<std::string_view> replaced;
    for (const auto& [name, value] : response.headers) {
        if (std::find(replaced.begin(), replaced.end(), name) == replaced.end()) {
            message.erase(name);
            replaced.push_back(name);
        }
        message.insert(name, value);
    }
    std::ostringstream bytes;
    if (response.eventStream) {
        message.keep_alive(false);
        bytes << message.base() << response.body;
    } else {
        message.keep_alive(keepAlive);
        message.body() = response.body;
        message.prepare_payload();
        bytes << message;
    }
    return std::move(bytes).str();
}

HttpResponse Refusal(int status, std::string_view reason) {
    HttpResponse response;
    response.status = status;
    response.body = "{\"error\":\"" + std::string(reason) + "\"}";
    return response;
}

} // namespace quelvo::web
