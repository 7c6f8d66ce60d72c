#pragma once
// The language the program shows its texts in, chosen at start-up and from the main window's
// menu; and its code in the profile and on the command line ("ja", "en").

#include "text/Texts.h"

#include <optional>
#include <string_view>

namespace quelvo::text {

// Read on any thread; set on the window's thread, before the windows it is meant for are built.
Language CurrentLanguage();
void UseLanguage(Language language);

// "ja" or "en"; anything else is no language.
std::optional<Language> LanguageOfCode(std::string_view code);
std::string_view CodeOfLanguage(Language language);

} // namespace quelvo::text
