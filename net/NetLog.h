#pragma once
// The network server's log category: QT_LOGGING_RULES="quelvo.net.debug=true" traces every
// connection; refusals are warnings and show without it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(netLog)
