#include "qt/map/MapLog.h"

namespace quelvo::qt {

Q_LOGGING_CATEGORY(mapLog, "quelvo.map", QtWarningMsg)

} // namespace quelvo::qt
