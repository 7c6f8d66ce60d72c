#pragma once
// The map view's log category, off by default: QT_LOGGING_RULES="quelvo.map.debug=true".

#include <QLoggingCategory>

namespace quelvo::qt {

Q_DECLARE_LOGGING_CATEGORY(mapLog)

} // namespace quelvo::qt
