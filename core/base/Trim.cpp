#include "base/Trim.h"

namespace quelvo::base {

namespace {

// The length of the blank the text starts (atStart) or ends (!atStart) with; 0 when none.
std::size_t BlankAt(std::string_view text, Blanks blanks, bool atStart) {
    for (const std::string_view blank : blanks) {
        if (atStart ? text.starts_with(blank) : text.ends_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

} // namespace

std::string_view TrimStart(std::string_view text, Blanks blanks) {
    while (const std::size_t size = BlankAt(text, blanks, true)) {
        text.remove_prefix(size);
    }
    return text;
}

std::string_view TrimEnd(std::string_view text, Blanks blanks) {
    while (const std::size_t size = BlankAt(text, blanks, false)) {
        text.remove_suffix(size);
    }
    return text;
}

std::string_view Trim(std::string_view text, Blanks blanks) {
    return TrimEnd(TrimStart(text, blanks), blanks);
}

} // namespace quelvo::base
