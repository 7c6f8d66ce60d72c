#pragma once
// Runs tasks on the thread of a Qt object as queued calls; tasks still queued when the object
// goes are dropped with it.

#include "base/Dispatcher.h"

#include <QObject>

namespace quelvo::qt {

class QtDispatcher final : public base::Dispatcher {
public:
    explicit QtDispatcher(QObject& context) : context_(context) {}
    void post(std::function<void()> task) override;

private:
    QObject& context_;
};

} // namespace quelvo::qt
