#include "link/LinkLog.h"

Q_LOGGING_CATEGORY(linkLog, "quelvo.link", QtWarningMsg)
