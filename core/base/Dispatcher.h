#pragma once
// "Run this on the window's thread": how a thread that is not the window's hands work over
// without waiting for it. The Qt shell posts a queued call, the Win32 shell a window message,
// tests run the queue by hand.

#include <functional>

namespace quelvo::base {

class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    // Called from any thread; returns at once. The task runs later on the window's thread, in
    // the order posted; tasks still queued when the dispatcher goes are dropped.
    virtual void post(std::function<void()> task) = 0;
};

} // namespace quelvo::base
