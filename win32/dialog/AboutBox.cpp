#include "win32/dialog/AboutBox.h"

#include "base/WideText.h"
#include "dialog/AboutTemplate.h"
#include "presenter/main/AboutText.h"
#include "win32/dialog/TemplateDialog.h"

namespace quelvo::win32 {

namespace {

// The owner window's icon: the program's.
HICON ProgramIcon(HWND owner) {
    HICON icon = nullptr;
    if (owner != nullptr) {
        icon = reinterpret_cast<HICON>(SendMessageW(owner, WM_GETICON, ICON_BIG, 0));
        if (icon == nullptr) {
            icon = reinterpret_cast<HICON>(GetClassLongPtrW(owner, GCLP_HICON));
        }
    }
    return icon != nullptr ? icon : LoadIconW(nullptr, IDI_APPLICATION);
}

// The box's one text, which names the program and its version.
HWND VersionText(HWND dialog) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16]{};
        GetClassNameW(child, className, 16);
        const auto style = GetWindowLongW(child, GWL_STYLE);
        if (CompareStringOrdinal(className, -1, L"Static", -1, TRUE) == CSTR_EQUAL &&
            (style & SS_TYPEMASK) == SS_LEFT) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

void ShowAbout(HWND owner) {
    RunModal(
        owner, dialog::aboutDialog, [](HWND, int, int) { return false; },
        [owner](HWND dialog) {
            SendDlgItemMessageW(dialog, dialog::aboutId::icon, STM_SETICON,
                                reinterpret_cast<WPARAM>(ProgramIcon(owner)), 0);
            SetWindowTextW(VersionText(dialog),
                           base::WideFromUtf8(presenter::AboutVersionText()).c_str());
        });
}

} // namespace quelvo::win32
