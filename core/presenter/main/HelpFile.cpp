#include "presenter/main/HelpFile.h"

#include "profile/ProfilePath.h"

#include <system_error>

namespace quelvo::presenter {

std::filesystem::path HelpFilePath(const std::filesystem::path& folder) {
    const auto compiled = folder / compiledHelpFileName;
    const auto html = folder / htmlHelpFileName;
    std::error_code error;
    if (!std::filesystem::exists(compiled, error) && std::filesystem::exists(html, error)) {
        return html;
    }
    return compiled;
}

std::filesystem::path HelpFolder(const std::filesystem::path& executable) {
    const auto folder = executable.parent_path();
    std::error_code error;
    const bool besideExecutable = std::filesystem::exists(HelpFilePath(folder), error);
    const auto installed = profile::InstalledDataFolder(executable);
    return besideExecutable || installed.empty() ? folder : installed;
}

} // namespace quelvo::presenter
