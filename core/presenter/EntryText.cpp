#include "presenter/EntryText.h"

#include <array>

namespace quelvo::presenter {

namespace {

// In UTF-8: the ASCII blanks, NEL, no-break space and the Unicode space separators.
constexpr std::array<std::string_view, 25> blanks{{
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00a0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000",
}};

// The length of the blank the text starts (front) or ends (!front) with; 0 when none.
std::size_t BlankAt(std::string_view text, bool front) {
    for (const std::string_view blank : blanks) {
        if (front ? text.starts_with(blank) : text.ends_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

} // namespace

std::string_view TrimmedEntry(std::string_view text) {
    while (const std::size_t size = BlankAt(text, true)) {
        text.remove_prefix(size);
    }
    while (const std::size_t size = BlankAt(text, false)) {
        text.remove_suffix(size);
    }
    return text;
}

} // namespace quelvo::presenter
