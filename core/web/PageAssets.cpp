#include "web/PageAssets.h"

#include "web/PageFiles.h"

namespace quelvo::web {

namespace {

struct PagePath {
    std::string_view path;
    std::string_view file;
    std::string_view contentType;
};

constexpr PagePath pagePaths[] = {
    {"/", "index.html", "text/html; charset=utf-8"},
    {"/remote.js", "remote.js", "text/javascript; charset=utf-8"},
    {"/remote.css", "remote.css", "text/css; charset=utf-8"},
};

} // namespace

std::optional<PageAsset> FindPageAsset(std::string_view path) {
    for (const PagePath& page : pagePaths) {
        if (page.path == path) {
            return PageAsset{page.contentType, PageFile(page.file)};
        }
    }
    return std::nullopt;
}

} // namespace quelvo::web
