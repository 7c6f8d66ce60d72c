#pragma once
// The core keeps texts as UTF-8; a file system path converts once, here, whatever the
// platform's own encoding of paths (bytes here, UTF-16 on Windows).

#include <filesystem>
#include <string>
#include <string_view>

namespace quelvo::base {

inline std::string Utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

inline std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

} // namespace quelvo::base
