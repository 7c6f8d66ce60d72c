#include "qt/common/QtDispatcher.h"

#include <QMetaObject>
#include <utility>

namespace quelvo::qt {

void QtDispatcher::post(std::function<void()> task) {
    QMetaObject::invokeMethod(&context_, std::move(task), Qt::QueuedConnection);
}

} // namespace quelvo::qt
