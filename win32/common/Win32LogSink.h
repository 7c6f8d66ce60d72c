#pragma once
// The core's log on Windows: every line to the debugger (OutputDebugStringW), and to a file
// or standard error where the operator asked for it. Warnings and worse always show; debug
// and info lines of the categories QUELVO_LOG_DEBUG names ("quelvo.link,quelvo.control", or
// "*" for all), as Qt's logging rules turn a module's trace on in the Linux shell.

#include "base/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace quelvo::win32 {

class Win32LogSink final : public base::log::Sink {
public:
    struct Options {
        // A file the lines are appended to; none when empty.
        std::string file;
        bool toStandardError = false;
        // Categories whose debug and info lines show; "*" for all.
        std::set<std::string, std::less<>> debugCategories;
    };

    explicit Win32LogSink(Options options);
    // QUELVO_LOG names the file, QUELVO_LOG_DEBUG the categories; standard error when the
    // program has one (started from a console, or with its output redirected).
    static Options OptionsFromEnvironment();

    bool enabled(const base::log::Category& category, base::log::Level level) const override;
    void write(const base::log::Category& category, base::log::Level level,
               std::string_view message) override;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    Options options_;
    std::mutex mutex_;
    std::unique_ptr<std::FILE, FileCloser> file_;
};

} // namespace quelvo::win32
