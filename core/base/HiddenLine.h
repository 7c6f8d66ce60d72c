#pragma once
// One line read from standard input, for a secret: while the input is a terminal (a console),
// what is typed is not shown, and the prompt goes to standard error. HiddenLinePosix.cpp and
// HiddenLineWin32.cpp implement it.

#include <optional>
#include <string>
#include <string_view>

namespace quelvo::base {

// The line without its line ending, in UTF-8; nothing when the input ended before anything
// was read.
std::optional<std::string> ReadHiddenLine(std::string_view prompt);

} // namespace quelvo::base
