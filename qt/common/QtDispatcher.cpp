#include "qt/common/QtDispatcher.h"

#include <QMetaObject>
#include <utility>

namespace quelvo::ui {

void QtDispatcher::post(std::function<void()> task) {
    QMetaObject::invokeMethod(&context_, std::move(task), Qt::QueuedConnection);
}

} // namespace quelvo::ui
