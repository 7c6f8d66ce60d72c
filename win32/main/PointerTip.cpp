#include "win32/main/PointerTip.h"

#include "base/WideText.h"

#include <commctrl.h>
#include <string>

namespace quelvo::win32 {

namespace {

// Below and right of the pointer, clear of its arrow.
constexpr int tipOffset = 16;

// The one tool of the tip: the whole owner window.
TTTOOLINFOW ToolOf(HWND owner, wchar_t* text) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(owner);
    tool.lpszText = text;
    return tool;
}

} // namespace

PointerTip::PointerTip(HWND owner) : owner_(owner) {
    tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
    wchar_t none[] = L"";
    TTTOOLINFOW tool = ToolOf(owner_, none);
    if (tip_ != nullptr) {
        SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

PointerTip::~PointerTip() {
    if (tip_ != nullptr) {
        DestroyWindow(tip_);
    }
}

void PointerTip::show(std::string_view text, POINT screen) {
    if (tip_ == nullptr) {
        return;
    }
    std::wstring wide = base::WideFromUtf8(text);
    TTTOOLINFOW tool = ToolOf(owner_, wide.data());
    if (text.empty()) {
        if (shown_) {
            SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
            shown_ = false;
        }
        return;
    }
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tip_, TTM_TRACKPOSITION, 0,
                 MAKELPARAM(screen.x + tipOffset, screen.y + tipOffset));
    if (!shown_) {
        SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
        shown_ = true;
    }
}

} // namespace quelvo::win32
