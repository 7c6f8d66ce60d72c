#include "qt/common/UiLog.h"

namespace quelvo::qt {

Q_LOGGING_CATEGORY(uiLog, "quelvo.ui", QtWarningMsg)

} // namespace quelvo::qt
