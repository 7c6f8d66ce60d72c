#pragma once
// The serial trace: off below warnings unless QT_LOGGING_RULES="quelvo.link.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(linkLog)
