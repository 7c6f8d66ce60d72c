#pragma once
// One HTTP request as the transport hands it to the web remote's logic, whole and parsed.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvo::web {

struct HttpRequest {
    std::string method; // "GET", "POST", "DELETE", ...
    // The target before any '?', as sent: percent-decoding is not applied.
    std::string path;
    // After the '?', raw; empty when none.
    std::string query;
    // Names in lower case, in the order they came.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The client's IPv4 address as text ("127.0.0.1"), an IPv4-mapped IPv6 one shown as IPv4.
    std::string peer;
    // Arrived over TLS.
    bool secure = false;

    // The first header of that (lower-case) name; empty when none.
    std::string_view header(std::string_view lowerName) const;
};

} // namespace quelvo::web
