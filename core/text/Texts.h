#pragma once
// Every text an operator meets, in one table with a column per language: a shell or a core
// module never spells a text of its own, it asks for it by its key. Formats keep their
// printf-style fields ("%d", "%s"), as the platform's own formatting takes them.

#include "text/TextId.h"

#include <string_view>

namespace quelvo::text {

enum class Language { japanese };

// The text in the program's language. Every key has a text in every language.
std::string_view Text(TextId id);
std::string_view Text(TextId id, Language language);

} // namespace quelvo::text
