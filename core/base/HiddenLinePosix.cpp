#include "base/HiddenLine.h"

#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace quelvo::base {

std::optional<std::string> ReadHiddenLine(std::string_view prompt) {
    termios shown{};
    const bool terminal = isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &shown) == 0;
    if (terminal) {
        std::fwrite(prompt.data(), 1, prompt.size(), stderr);
        std::fflush(stderr);
        termios hidden = shown;
        hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    std::string line;
    // A last line without its line ending is read too.
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
        // The Enter typed was not shown either.
        std::fputc('\n', stderr);
    }
    if (!read) {
        return std::nullopt;
    }
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    return line;
}

} // namespace quelvo::base
