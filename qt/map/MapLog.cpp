#include "qt/map/MapLog.h"

Q_LOGGING_CATEGORY(mapLog, "quelvo.map", QtWarningMsg)
