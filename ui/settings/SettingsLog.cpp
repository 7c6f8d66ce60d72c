#include "ui/settings/SettingsLog.h"

Q_LOGGING_CATEGORY(settingsLog, "quelvo.settings", QtWarningMsg)
