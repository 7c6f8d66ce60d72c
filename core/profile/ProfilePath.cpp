#include "profile/ProfilePath.h"

namespace quelvo::profile {
namespace fs = std::filesystem;

fs::path InstalledDataFolder(const fs::path& executable) {
    const fs::path binFolder = executable.parent_path();
    if (binFolder.filename() != "bin") {
        return {};
    }
    const fs::path data = binFolder.parent_path() / "share" / "quelvo";
    std::error_code error;
    return fs::is_directory(data, error) ? data : fs::path();
}

} // namespace quelvo::profile
