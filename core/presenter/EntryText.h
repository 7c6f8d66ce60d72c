#pragma once
// What the operator typed, without the blanks around it: ASCII blanks and the Unicode spaces
// an input method leaves (the ideographic space among them).

#include <string_view>

namespace quelvo::presenter {

std::string_view TrimmedEntry(std::string_view text);

} // namespace quelvo::presenter
