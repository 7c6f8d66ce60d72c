#include "sim/DeviceLink.h"

#include <system_error>
#include <unistd.h>

namespace quelvo::sim {

namespace fs = std::filesystem;

bool PointLink(const fs::path& link, const fs::path& target, std::string& whyNot) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(link, error);
    if (fs::exists(status) && !fs::is_symlink(status)) {
        whyNot = link.string() + ": exists and is not a symbolic link";
        return false;
    }
    fs::path temporary = link;
    temporary += ".new-" + std::to_string(::getpid());
    fs::remove(temporary, error);
    fs::create_symlink(target, temporary, error);
    if (!error) {
        fs::rename(temporary, link, error);
    }
    if (error) {
        whyNot = link.string() + ": " + error.message();
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

void RemoveLink(const fs::path& link, const fs::path& target) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(link, error)) &&
        fs::read_symlink(link, error) == target) {
        fs::remove(link, error);
    }
}

} // namespace quelvo::sim
