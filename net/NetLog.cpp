#include "net/NetLog.h"

Q_LOGGING_CATEGORY(netLog, "quelvo.net", QtWarningMsg)
