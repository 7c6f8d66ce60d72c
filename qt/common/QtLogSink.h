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

namespace quelvo::qt {

class QtLogSink final : public base::log::Sink {
public:
    bool enabled(const base::log::Category& category, base::log::Level level) const override;
    void write(const base::log::Category& category, base::log::Level level,
               std::string_view message) override;

private:
    const QLoggingCategory& qtCategory(const base::log::Category& category) const;

    mutable std::mutex mutex_;
    // Made at a category's first line; Qt keeps a category's rules while it lives.
    mutable std::map<std::string, std::unique_ptr<QLoggingCategory>> categories_;
};

} // namespace quelvo::qt
