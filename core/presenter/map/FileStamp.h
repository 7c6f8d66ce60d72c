#pragma once
// What tells a map picture file changed: its size and modification time. A shell keeps the
// decoded picture while the stamp stays the same, so a changed file shows at once.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace quelvo::presenter {

struct FileStamp {
    std::filesystem::path file;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Nothing when the file is missing, not a regular file, or its size or time cannot be read.
std::optional<FileStamp> StampOf(const std::filesystem::path& file);

} // namespace quelvo::presenter
