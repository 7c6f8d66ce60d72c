#pragma once
// Routes the core's log lines to Qt's logging categories of the same names, so that
// QT_LOGGING_RULES="quelvo.link.debug=true" turns a module's trace on as before. Debug and info
// lines are off by default, warnings and worse show.

#include "base/Log.h"

#include <QLoggingCategory>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace quelvo::ui {

class QtLogSink final : public log::Sink {
public:
    bool enabled(const log::Category& category, log::Level level) const override;
    void write(const log::Category& category, log::Level level, std::string_view message) override;

private:
    const QLoggingCategory& qtCategory(const log::Category& category) const;

    mutable std::mutex mutex_;
    // Made at a category's first line; Qt keeps a category's rules while it lives.
    mutable std::map<std::string, std::unique_ptr<QLoggingCategory>> categories_;
};

} // namespace quelvo::ui
