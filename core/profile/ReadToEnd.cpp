#include "profile/ReadToEnd.h"

#include <algorithm>
#include <string>
#include <utility>

namespace quelvo::profile {

WholeFile ReadToEnd(std::size_t expectedSize, const ReadChunk& read) {
    WholeFile file;
    file.status = WholeFile::Status::unreadable;
    if (expectedSize > maxWholeFileBytes) {
        file.error = std::make_error_code(std::errc::file_too_large);
        return file;
    }
    std::string bytes(expectedSize, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxWholeFileBytes) {
                file.error = std::make_error_code(std::errc::file_too_large);
                return file;
            }
            bytes.resize(std::max<std::size_t>(bytes.size() * 2, 4096));
        }
        const std::size_t got = read(bytes.data() + filled, bytes.size() - filled, file.error);
        if (file.error) {
            return file;
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    if (filled > maxWholeFileBytes) {
        file.error = std::make_error_code(std::errc::file_too_large);
        return file;
    }
    bytes.resize(filled);
    file.status = WholeFile::Status::read;
    file.bytes = std::move(bytes);
    return file;
}

} // namespace quelvo::profile
