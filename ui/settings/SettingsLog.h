#pragma once
// The settings dialog's log category, off by default:
// QT_LOGGING_RULES="quelvo.settings.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(settingsLog)
