#include "win32/dialog/Win32DialogView.h"

#include "base/WideText.h"
#include "win32/dialog/FindControl.h"

#include <charconv>
#include <commctrl.h>
#include <stdexcept>

namespace quelvo::win32 {

namespace {

using dialog::ControlKind;

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The platform's multi-line edits break lines at "\r\n"; the core's texts at "\n".
std::wstring PlatformLines(std::wstring_view text) {
    std::wstring lines;
    for (const wchar_t character : text) {
        if (character == L'\n') {
            lines += L'\r';
        }
        lines += character;
    }
    return lines;
}

std::wstring CoreLines(std::wstring_view text) {
    std::wstring lines;
    for (const wchar_t character : text) {
        if (character != L'\r') {
            lines += character;
        }
    }
    return lines;
}

bool IsList(ControlKind kind) {
    return kind == ControlKind::listBox;
}

} // namespace

HWND Win32DialogView::control(int id) const {
    const HWND found = GetDlgItem(dialog_, id);
    if (found == nullptr) {
        throw std::out_of_range("the window has no control " + std::to_string(id));
    }
    return found;
}

ControlKind Win32DialogView::kind(int id) const {
    const dialog::Control* found = FindControl(form_, id);
    if (found == nullptr) {
        throw std::out_of_range("the template has no control " + std::to_string(id));
    }
    return found->kind;
}

HWND Win32DialogView::arrows(int id) const {
    const HWND window = control(id);
    return kind(id) == ControlKind::numberEdit ? GetWindow(window, GW_HWNDNEXT) : window;
}

std::string Win32DialogView::text(int id) const {
    switch (kind(id)) {
    case ControlKind::numberEdit: {
        BOOL failed = FALSE;
        const auto value = static_cast<int>(
            SendMessageW(arrows(id), UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
        return std::to_string(value);
    }
    case ControlKind::multilineReadOnlyEdit:
        return base::Utf8FromWide(CoreLines(WindowText(control(id))));
    default:
        return base::Utf8FromWide(WindowText(control(id)));
    }
}

void Win32DialogView::setText(int id, std::string_view text) {
    const HWND window = control(id);
    switch (kind(id)) {
    case ControlKind::numberEdit: {
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        SendMessageW(arrows(id), UDM_SETPOS32, 0, value);
        return;
    }
    case ControlKind::multilineReadOnlyEdit:
        SetWindowTextW(window, PlatformLines(base::WideFromUtf8(text)).c_str());
        return;
    case ControlKind::readOnlyEdit:
        SetWindowTextW(window, base::WideFromUtf8(text).c_str());
        SendMessageW(window, EM_SETSEL, 0, 0);
        SendMessageW(window, EM_SCROLLCARET, 0, 0);
        return;
    default:
        SetWindowTextW(window, base::WideFromUtf8(text).c_str());
        return;
    }
}

bool Win32DialogView::checked(int id) const {
    return SendMessageW(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32DialogView::setChecked(int id, bool checked) {
    SendMessageW(control(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32DialogView::setItems(int id, const std::vector<std::string>& items) {
    const HWND window = control(id);
    const bool list = IsList(kind(id));
    SendMessageW(window, list ? LB_RESETCONTENT : CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
        const std::wstring wide = base::WideFromUtf8(item);
        SendMessageW(window, list ? LB_ADDSTRING : CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(wide.c_str()));
    }
}

int Win32DialogView::selection(int id) const {
    const bool list = IsList(kind(id));
    const auto index = SendMessageW(control(id), list ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
    return index < 0 ? -1 : static_cast<int>(index);
}

void Win32DialogView::setSelection(int id, int index) {
    const bool list = IsList(kind(id));
    SendMessageW(control(id), list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void Win32DialogView::setColor(int id, int colorRef) {
    const HWND window = control(id);
    SetWindowLongPtrW(window, GWLP_USERDATA, colorRef);
    InvalidateRect(window, nullptr, TRUE);
}

void Win32DialogView::setRange(int id, int low, int high, int step) {
    const HWND window = arrows(id);
    SendMessageW(window, UDM_SETRANGE32, static_cast<WPARAM>(low), high);
    UDACCEL accel{0, static_cast<UINT>(step)};
    SendMessageW(window, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
}

void Win32DialogView::enable(int id, bool enabled) {
    const HWND window = control(id);
    // A disabled control keeps no focus, and a dialog without one takes no keys: the focus
    // moves on first, as Tab would move it.
    const HWND focused = GetFocus();
    if (!enabled && focused != nullptr && (focused == window || IsChild(window, focused))) {
        SendMessageW(dialog_, WM_NEXTDLGCTL, 0, FALSE);
    }
    EnableWindow(window, enabled ? TRUE : FALSE);
    if (kind(id) == ControlKind::numberEdit) {
        EnableWindow(arrows(id), enabled ? TRUE : FALSE);
    }
}

void Win32DialogView::focus(int id) {
    // The dialog manager's own move, which selects an edit's text as Tab does.
    SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control(id)), TRUE);
}

} // namespace quelvo::win32
