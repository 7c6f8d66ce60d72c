#pragma once
// The main window's log category, off by default: QT_LOGGING_RULES="quelvo.ui.debug=true".

#include <QLoggingCategory>

namespace quelvo::qt {

Q_DECLARE_LOGGING_CATEGORY(uiLog)

} // namespace quelvo::qt
