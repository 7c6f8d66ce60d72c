#include "qt/common/UiLog.h"

Q_LOGGING_CATEGORY(uiLog, "quelvo.ui", QtWarningMsg)
