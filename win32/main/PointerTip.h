#pragma once
// A tooltip that follows the pointer over the main window: the place under it on a generated
// map.

#include <string_view>
#include <windows.h>

namespace quelvo::win32 {

class PointerTip {
public:
    explicit PointerTip(HWND owner);
    ~PointerTip();
    PointerTip(const PointerTip&) = delete;
    PointerTip& operator=(const PointerTip&) = delete;

    // Shows text (UTF-8) beside a point of the screen; an empty text hides the tip.
    void show(std::string_view text, POINT screen);

private:
    HWND owner_;
    HWND tip_ = nullptr;
    bool shown_ = false;
};

} // namespace quelvo::win32
