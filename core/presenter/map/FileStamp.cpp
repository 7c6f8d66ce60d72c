#include "presenter/map/FileStamp.h"

#include <system_error>

namespace quelvo::presenter {

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    FileStamp stamp{file, std::filesystem::file_size(file, error), {}};
    if (error) {
        return std::nullopt;
    }
    stamp.modified = std::filesystem::last_write_time(file, error);
    if (error) {
        return std::nullopt;
    }
    return stamp;
}

} // namespace quelvo::presenter
