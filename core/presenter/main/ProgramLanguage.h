#pragma once
// The language the windows are shown in: the command line's for this run, else the profile's
// [UI] language, else Japanese.

#include "profile/Settings.h"
#include "text/Texts.h"

#include <optional>

namespace quelvo::presenter {

// A [UI] language that names no language is Japanese, and is told in the log.
text::Language StartingLanguage(std::optional<text::Language> fromCommandLine,
                                const profile::SettingsReader& settings);

} // namespace quelvo::presenter
