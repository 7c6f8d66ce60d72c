#include "base/HiddenLine.h"
#include "base/WideText.h"

#include <windows.h>

namespace quelvo::base {

namespace {

// A program of the windows subsystem started from a console has no input of its own: the
// console's is taken.
HANDLE StandardInput() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input != nullptr && input != INVALID_HANDLE_VALUE) {
        return input;
    }
    AttachConsole(ATTACH_PARENT_PROCESS);
    return CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

void WriteToConsole(std::string_view text) {
    const HANDLE output =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (output == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::wstring wide = WideFromUtf8(text);
    DWORD written = 0;
    WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    CloseHandle(output);
}

std::optional<std::string> ConsoleLine(HANDLE input, DWORD shown, std::string_view prompt) {
    WriteToConsole(prompt);
    SetConsoleMode(input, (shown & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT);
    std::wstring line;
    bool ended = false;
    for (;;) {
        wchar_t typed = 0;
        DWORD count = 0;
        if (!ReadConsoleW(input, &typed, 1, &count, nullptr) || count == 0) {
            ended = line.empty();
            break;
        }
        if (typed == L'\n') {
            break;
        }
        if (typed != L'\r') {
            line += typed;
        }
    }
    SetConsoleMode(input, shown);
    WriteToConsole("\n");
    if (ended) {
        return std::nullopt;
    }
    return Utf8FromWide(line);
}

std::optional<std::string> PipeLine(HANDLE input) {
    std::string line;
    bool readAny = false;
    for (;;) {
        char byte = 0;
        DWORD count = 0;
        if (!ReadFile(input, &byte, 1, &count, nullptr) || count == 0) {
            break;
        }
        readAny = true;
        if (byte == '\n') {
            break;
        }
        line += byte;
    }
    if (!readAny) {
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

} // namespace

std::optional<std::string> ReadHiddenLine(std::string_view prompt) {
    const HANDLE input = StandardInput();
    if (input == nullptr || input == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    DWORD shown = 0;
    if (GetConsoleMode(input, &shown)) {
        return ConsoleLine(input, shown, prompt);
    }
    return PipeLine(input);
}

} // namespace quelvo::base
