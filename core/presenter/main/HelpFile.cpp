#include "presenter/main/HelpFile.h"

#include "profile/ProfilePath.h"

#include <optional>
#include <system_error>
#include <vector>

namespace quelvo::presenter {
namespace fs = std::filesystem;
namespace {

// The language's own help file in folder, compiled before HTML.
std::optional<fs::path> OwnHelpFile(const fs::path& folder, text::Language language) {
    const HelpFileNames names = HelpFileNamesOf(language);
    std::error_code error;
    for (const std::string_view name : {names.compiled, names.html}) {
        if (fs::exists(folder / name, error)) {
            return folder / name;
        }
    }
    return std::nullopt;
}

// The chosen language, then the others in the table's order: Japanese, the program's own, first.
std::vector<text::Language> LanguagesToTry(text::Language language) {
    std::vector<text::Language> order{language};
    for (const text::Language other : text::languages) {
        if (other != language) {
            order.push_back(other);
        }
    }
    return order;
}

} // namespace

HelpFileNames HelpFileNamesOf(text::Language language) {
    switch (language) {
    case text::Language::japanese:
        return {"Quelvo.chm", "quelvo-help.html"};
    case text::Language::english:
        return {"Quelvo.en.chm", "quelvo-help.en.html"};
    }
    return {"Quelvo.chm", "quelvo-help.html"};
}

fs::path HelpFilePath(const fs::path& folder, text::Language language) {
    for (const text::Language tried : LanguagesToTry(language)) {
        if (auto file = OwnHelpFile(folder, tried)) {
            return *file;
        }
    }
    return folder / HelpFileNamesOf(language).compiled;
}

fs::path HelpFolder(const fs::path& executable, text::Language language) {
    const fs::path folder = executable.parent_path();
    const fs::path installed = profile::InstalledDataFolder(executable);
    for (const text::Language tried : LanguagesToTry(language)) {
        if (OwnHelpFile(folder, tried)) {
            return folder;
        }
        if (!installed.empty() && OwnHelpFile(installed, tried)) {
            return installed;
        }
    }
    return installed.empty() ? folder : installed;
}

} // namespace quelvo::presenter
