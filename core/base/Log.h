#pragma once
// Logging without a toolkit: every module names a category ("quelvo.link"), writes lines at a
// level, and one sink installed by the program decides what shows and where. Without a sink,
// warnings and worse go to standard error. A shell routes the lines to its own logging (the Qt
// shell to its logging categories, so that QT_LOGGING_RULES still turns a trace on).
// Any thread may write; a sink must take lines from several threads at once.

#include <sstream>
#include <string>
#include <string_view>

namespace quelvo::base::log {

enum class Level { debug, info, warning, critical };

// A module's category. The name must outlive the program (a string literal): a sink may keep
// the pointer.
struct Category {
    const char* name;
};

class Sink {
public:
    virtual ~Sink() = default;
    virtual bool enabled(const Category& category, Level level) const = 0;
    virtual void write(const Category& category, Level level, std::string_view message) = 0;
};

// Installs the sink that takes every line from now on and returns the one it replaces, once no
// line is being written to that one any more; nullptr restores standard error. A sink must live
// until it is replaced, and must not install another from inside its own calls.
Sink* SetSink(Sink* sink);

// Installs a sink for its own lifetime and puts back the one it replaced.
class ScopedSink {
public:
    explicit ScopedSink(Sink& sink) : previous_(SetSink(&sink)) {}
    ~ScopedSink() { SetSink(previous_); }
    ScopedSink(const ScopedSink&) = delete;
    ScopedSink& operator=(const ScopedSink&) = delete;

private:
    Sink* previous_;
};

bool Enabled(const Category& category, Level level);
void Write(const Category& category, Level level, std::string_view message);

// One line built by streaming, written when it goes. Nothing is formatted when the level is
// off for the category.
class Line {
public:
    Line(const Category& category, Level level)
        : category_(category), level_(level), enabled_(Enabled(category, level)) {}
    ~Line() {
        if (enabled_) {
            Write(category_, level_, stream_.str());
        }
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    template <typename T> Line& operator<<(const T& value) {
        if (enabled_) {
            stream_ << value;
        }
        return *this;
    }

private:
    const Category& category_;
    Level level_;
    bool enabled_;
    std::ostringstream stream_;
};

inline Line Debug(const Category& category) {
    return {category, Level::debug};
}
inline Line Info(const Category& category) {
    return {category, Level::info};
}
inline Line Warning(const Category& category) {
    return {category, Level::warning};
}
inline Line Critical(const Category& category) {
    return {category, Level::critical};
}

} // namespace quelvo::base::log
