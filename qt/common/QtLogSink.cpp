#include "qt/common/QtLogSink.h"

#include <QMessageLogger>

namespace quelvo::qt {

namespace {

QtMsgType QtType(base::log::Level level) {
    switch (level) {
    case base::log::Level::debug:
        return QtDebugMsg;
    case base::log::Level::info:
        return QtInfoMsg;
    case base::log::Level::warning:
        return QtWarningMsg;
    case base::log::Level::critical:
        return QtCriticalMsg;
    }
    return QtWarningMsg;
}

} // namespace

const QLoggingCategory& QtLogSink::qtCategory(const base::log::Category& category) const {
    const std::lock_guard lock(mutex_);
    auto& made = categories_[category.name];
    if (!made) {
        made = std::make_unique<QLoggingCategory>(category.name, QtWarningMsg);
    }
    return *made;
}

bool QtLogSink::enabled(const base::log::Category& category, base::log::Level level) const {
    return qtCategory(category).isEnabled(QtType(level));
}

void QtLogSink::write(const base::log::Category& category, base::log::Level level,
                      std::string_view message) {
    const QLoggingCategory& target = qtCategory(category);
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    const QMessageLogger logger;
    switch (level) {
    case base::log::Level::debug:
        logger.debug(target).noquote() << text;
        break;
    case base::log::Level::info:
        logger.info(target).noquote() << text;
        break;
    case base::log::Level::warning:
        logger.warning(target).noquote() << text;
        break;
    case base::log::Level::critical:
        logger.critical(target).noquote() << text;
        break;
    }
}

} // namespace quelvo::qt
