#pragma once
// Every text an operator meets, in one table with a column per language: a shell or a core
// module never spells a text of its own, it asks for it by its key. Formats keep their
// printf-style fields ("%d", "%s"), as the platform's own formatting takes them.

#include "text/TextId.h"

#include <array>
#include <string_view>

namespace quelvo::text {

// Japanese is the program's own language, shown when none is chosen.
enum class Language { japanese, english };
inline constexpr std::array<Language, 2> languages{Language::japanese, Language::english};

// The text in the program's language (text/CurrentLanguage.h). Every key has a text in every
// language.
std::string_view Text(TextId id);
std::string_view Text(TextId id, Language language);

} // namespace quelvo::text
