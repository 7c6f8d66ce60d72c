#pragma once
// A message-only window: an address on the creating thread's message queue, which posted work
// and timers reach through the thread's message loop, the modal loops of dialogs included.

#include <functional>
#include <windows.h>

namespace quelvo::win32 {

class MessageWindow {
public:
    // Returns true when it handled the message.
    using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam)>;

    explicit MessageWindow(Handler handler);
    ~MessageWindow();
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    HWND handle() const { return window_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Handler handler_;
    HWND window_ = nullptr;
};

} // namespace quelvo::win32
