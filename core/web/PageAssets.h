#pragma once
// What the web remote serves of its page: the page itself at "/", its script and its style.

#include <optional>
#include <string_view>

namespace quelvo::web {

struct PageAsset {
    std::string_view contentType;
    std::string_view body;
};

// Any thread. Nothing for a path that is not one of the page's.
std::optional<PageAsset> FindPageAsset(std::string_view path);

} // namespace quelvo::web
