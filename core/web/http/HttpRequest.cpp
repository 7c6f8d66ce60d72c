#include "web/http/HttpRequest.h"

namespace quelvo::web {

std::string_view HttpRequest::header(std::string_view lowerName) const {
    for (const auto& [name, value] : headers) {
        if (name == lowerName) {
            return value;
        }
    }
    return {};
}

} // namespace quelvo::web
