#pragma once
// Runs tasks on the thread that made the dispatcher, as a message posted to a message-only
// window of that thread; tasks still queued when the dispatcher goes are dropped with it.

#include "base/Dispatcher.h"
#include "win32/common/MessageWindow.h"

#include <deque>
#include <mutex>

namespace quelvo::win32 {

class Win32Dispatcher final : public base::Dispatcher {
public:
    // Made on the window's thread, which must run a message loop.
    Win32Dispatcher();

    // Any thread.
    void post(std::function<void()> task) override;

private:
    // Window thread: runs what was queued when the message was posted, and what came since.
    void runQueued();

    std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
    MessageWindow window_;
};

} // namespace quelvo::win32
