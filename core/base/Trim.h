#pragma once
// The blanks taken from the ends of a text. Which characters are blanks depends on where the
// text comes from, so each caller names its set: an INI line or a number field trims spaces
// and tabs, as the platform's own readers do; XML and a stored place or bearing also line
// ends; C's number readers skip what isspace takes; a text the operator typed also loses the
// Unicode spaces an input method leaves (the ideographic space among them).

#include <array>
#include <span>
#include <string_view>

namespace quelvo::base {

// A set of blanks, each one character in UTF-8.
using Blanks = std::span<const std::string_view>;

inline constexpr std::array<std::string_view, 2> spaceAndTab{{" ", "\t"}};
inline constexpr std::array<std::string_view, 4> spaceTabAndLineEnds{{" ", "\t", "\r", "\n"}};
// isspace in the C locale.
inline constexpr std::array<std::string_view, 6> cSpaces{{" ", "\t", "\n", "\v", "\f", "\r"}};
// The C locale's spaces, NEL, no-break space and the Unicode space separators.
inline constexpr std::array<std::string_view, 25> typedBlanks{{
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00a0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000",
}};

std::string_view TrimStart(std::string_view text, Blanks blanks);
std::string_view TrimEnd(std::string_view text, Blanks blanks);
std::string_view Trim(std::string_view text, Blanks blanks);

} // namespace quelvo::base
