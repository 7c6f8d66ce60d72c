#include "presenter/main/ProgramLanguage.h"

#include "base/Log.h"
#include "presenter/settings/SettingsLog.h"
#include "text/CurrentLanguage.h"

#include <string>

namespace quelvo::presenter {

text::Language StartingLanguage(std::optional<text::Language> fromCommandLine,
                                const profile::SettingsReader& settings) {
    if (fromCommandLine) {
        return *fromCommandLine;
    }
    const std::string code = settings.readText(profile::keys::uiLanguage);
    if (code.empty()) {
        return text::Language::japanese;
    }
    if (const auto language = text::LanguageOfCode(code)) {
        return *language;
    }
    base::log::Warning(settingsLog) << "[UI] language=" << code << " is not en or ja; Japanese";
    return text::Language::japanese;
}

} // namespace quelvo::presenter
