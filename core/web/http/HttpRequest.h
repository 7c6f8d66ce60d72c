#pragma once
// One request as the transport read it.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvo::web {

// A request's id; an event stream keeps its request's.
using RequestId = std::uint64_t;

struct HttpRequest {
    std::string method;
    std::string path;
    std::string query;
    // Names in lower case, in the order received.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string peer;
    bool secure = false;

    // The first header of that name, empty when there is none.
    std::string_view header(std::string_view lowerName) const {
        for (const auto& [name, value] : headers) {
            if (name == lowerName) {
                return value;
            }
        }
        return {};
    }
};

} // namespace quelvo::web
