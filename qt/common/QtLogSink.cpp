#include "qt/common/QtLogSink.h"

#include <QMessageLogger>

namespace quelvo::ui {

namespace {

QtMsgType QtType(log::Level level) {
    switch (level) {
    case log::Level::debug:
        return QtDebugMsg;
    case log::Level::info:
        return QtInfoMsg;
    case log::Level::warning:
        return QtWarningMsg;
    case log::Level::critical:
        return QtCriticalMsg;
    }
    return QtWarningMsg;
}

} // namespace

const QLoggingCategory& QtLogSink::qtCategory(const log::Category& category) const {
    const std::lock_guard lock(mutex_);
    auto& made = categories_[category.name];
    if (!made) {
        made = std::make_unique<QLoggingCategory>(category.name, QtWarningMsg);
    }
    return *made;
}

bool QtLogSink::enabled(const log::Category& category, log::Level level) const {
    return qtCategory(category).isEnabled(QtType(level));
}

void QtLogSink::write(const log::Category& category, log::Level level, std::string_view message) {
    const QLoggingCategory& target = qtCategory(category);
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    const QMessageLogger logger;
    switch (level) {
    case log::Level::debug:
        logger.debug(target).noquote() << text;
        break;
    case log::Level::info:
        logger.info(target).noquote() << text;
        break;
    case log::Level::warning:
        logger.warning(target).noquote() << text;
        break;
    case log::Level::critical:
        logger.critical(target).noquote() << text;
        break;
    }
}

} // namespace quelvo::ui
