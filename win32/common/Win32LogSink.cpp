#include "win32/common/Win32LogSink.h"

#include "base/WideText.h"

#include <cstdlib>
#include <utility>
#include <windows.h>

namespace quelvo::win32 {

namespace {

std::string_view LevelName(base::log::Level level) {
    switch (level) {
    case base::log::Level::debug:
        return "debug";
    case base::log::Level::info:
        return "info";
    case base::log::Level::warning:
        return "warning";
    case base::log::Level::critical:
        return "critical";
    }
    return "warning";
}

std::string Environment(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    return value == nullptr ? std::string{} : base::Utf8FromWide(value);
}

bool HasStandardError() {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    return error != nullptr && error != INVALID_HANDLE_VALUE &&
           GetFileType(error) != FILE_TYPE_UNKNOWN;
}

} // namespace

Win32LogSink::Win32LogSink(Options options) : options_(std::move(options)) {
    if (!options_.file.empty()) {
        file_.reset(_wfopen(base::WideFromUtf8(options_.file).c_str(), L"ab"));
    }
}

Win32LogSink::Options Win32LogSink::OptionsFromEnvironment() {
    Options options;
    options.file = Environment(L"QUELVO_LOG");
    options.toStandardError = HasStandardError();
    const std::string categories = Environment(L"QUELVO_LOG_DEBUG");
    std::string_view rest = categories;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        if (!name.empty()) {
            options.debugCategories.emplace(name);
        }
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return options;
}

bool Win32LogSink::enabled(const base::log::Category& category, base::log::Level level) const {
    if (level >= base::log::Level::warning) {
        return true;
    }
    return options_.debugCategories.contains("*") ||
           options_.debugCategories.contains(std::string_view{category.name});
}

void Win32LogSink::write(const base::log::Category& category, base::log::Level level,
                         std::string_view message) {
    std::string line = category.name;
    line += ": ";
    line += LevelName(level);
    line += ": ";
    line += message;
    line += '\n';
    OutputDebugStringW(base::WideFromUtf8(line).c_str());
    const std::lock_guard lock(mutex_);
    if (file_) {
        std::fwrite(line.data(), 1, line.size(), file_.get());
        std::fflush(file_.get());
    }
    if (options_.toStandardError) {
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

} // namespace quelvo::win32
