#include "win32/dialog/TemplateDialog.h"

#include "base/WideText.h"
#include "base/Win32Error.h"
#include "text/Texts.h"
#include "win32/common/GdiObject.h"
#include "win32/dialog/DialogTemplateBuilder.h"
#include "win32/dialog/FindControl.h"

#include <commctrl.h>
#include <stdexcept>
#include <utility>

namespace quelvo::win32 {

struct DialogState {
    const dialog::Template* form;
    DialogHandlers handlers;
    bool modal;
};

namespace {

// The colour of a text that says why an entry was refused.
constexpr COLORREF errorTextColor = RGB(0xb0, 0x00, 0x00);
// A swatch's frame round its fill.
constexpr COLORREF swatchFrameColor = RGB(0, 0, 0);

void InitCommonControlsOnce() {
    static const bool done = [] {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        return InitCommonControlsEx(&classes) != FALSE;
    }();
    static_cast<void>(done);
}

// A modal dialog opens centred over its owner, as the Linux shell's do.
void CentreOverOwner(HWND dialog) {
    const HWND owner = GetWindow(dialog, GW_OWNER);
    if (owner == nullptr) {
        return;
    }
    RECT ownerRect{};
    RECT dialogRect{};
    GetWindowRect(owner, &ownerRect);
    GetWindowRect(dialog, &dialogRect);
    const int width = dialogRect.right - dialogRect.left;
    const int height = dialogRect.bottom - dialogRect.top;
    const int left = ownerRect.left + (ownerRect.right - ownerRect.left - width) / 2;
    const int top = ownerRect.top + (ownerRect.bottom - ownerRect.top - height) / 2;
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The hint an edit or an editable combo box shows while empty: not held by a template.
void ShowHint(HWND dialog, const dialog::Control& control) {
    const bool isEdit = control.kind == dialog::ControlKind::edit ||
                        control.kind == dialog::ControlKind::passwordEdit ||
                        control.kind == dialog::ControlKind::readOnlyEdit;
    if ((isEdit || control.kind == dialog::ControlKind::editableComboBox) &&
        control.caption != text::TextId::none) {
        const std::wstring hint = base::WideFromUtf8(text::Text(control.caption));
        // An edit's hint shows while it has the focus too; a combo box's takes no flag.
        SendDlgItemMessageW(dialog, control.id, isEdit ? EM_SETCUEBANNER : CB_SETCUEBANNER,
                            isEdit ? TRUE : 0, reinterpret_cast<LPARAM>(hint.c_str()));
    }
}

INT_PTR OnInitDialog(HWND dialog, DialogState& state) {
    for (const dialog::Control& control : state.form->controls) {
        ShowHint(dialog, control);
    }
    if (state.modal) {
        CentreOverOwner(dialog);
    }
    if (state.handlers.init) {
        state.handlers.init(dialog);
    }
    // A handler that moved the focus keeps it; otherwise the first control in tab order.
    const HWND focused = GetFocus();
    return focused != nullptr && IsChild(dialog, focused) ? FALSE : TRUE;
}

INT_PTR OnCommand(HWND dialog, DialogState& state, int id, int notification) {
    if (state.handlers.command && state.handlers.command(dialog, id, notification)) {
        return TRUE;
    }
    if (state.modal && (id == IDOK || id == IDCANCEL) && notification == BN_CLICKED) {
        EndDialog(dialog, id);
        return TRUE;
    }
    return FALSE;
}

INT_PTR OnDrawItem(const DialogState& state, const DRAWITEMSTRUCT& item) {
    const dialog::Control* control = FindControl(*state.form, static_cast<int>(item.CtlID));
    if (control == nullptr || control->kind != dialog::ControlKind::colorSwatch) {
        return FALSE;
    }
    const auto fill = static_cast<COLORREF>(GetWindowLongPtrW(item.hwndItem, GWLP_USERDATA));
    const GdiObject<HBRUSH> frame(CreateSolidBrush(swatchFrameColor));
    const GdiObject<HBRUSH> inside(CreateSolidBrush(fill));
    RECT rect = item.rcItem;
    FillRect(item.hDC, &rect, frame.get());
    InflateRect(&rect, -1, -1);
    FillRect(item.hDC, &rect, inside.get());
    return TRUE;
}

INT_PTR OnColorStatic(const DialogState& state, HDC context, HWND control) {
    const dialog::Control* found = FindControl(*state.form, GetDlgCtrlID(control));
    if (found == nullptr || found->kind != dialog::ControlKind::errorText) {
        return FALSE;
    }
    SetTextColor(context, errorTextColor);
    SetBkMode(context, TRANSPARENT);
    return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
}

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    }
    auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (state == nullptr) {
        return FALSE;
    }
    if (state->handlers.message) {
        if (const auto handled = state->handlers.message(dialog, message, wParam, lParam)) {
            return *handled;
        }
    }
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog(dialog, *state);
    case WM_COMMAND:
        return OnCommand(dialog, *state, LOWORD(wParam), HIWORD(wParam));
    case WM_DRAWITEM:
        return OnDrawItem(*state, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_CTLCOLORSTATIC:
        return OnColorStatic(*state, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    default:
        return FALSE;
    }
}

} // namespace

void ShowTemplateTexts(HWND dialog, const dialog::Template& form) {
    const dialog::Control* previous = nullptr;
    for (const dialog::Control& control : form.controls) {
        const HWND item = GetDlgItem(dialog, control.id);
        if (item != nullptr && NeedsHiddenLabel(control, previous)) {
            const std::wstring name = base::WideFromUtf8(text::Text(control.accessibleName));
            SetWindowTextW(GetWindow(item, GW_HWNDPREV), name.c_str());
        }
        previous = &control;
        switch (control.kind) {
        case dialog::ControlKind::edit:
        case dialog::ControlKind::passwordEdit:
        case dialog::ControlKind::readOnlyEdit:
        case dialog::ControlKind::editableComboBox:
            ShowHint(dialog, control);
            break;
        // What these hold is the operator's or the window's, never a text of the table.
        case dialog::ControlKind::multilineReadOnlyEdit:
        case dialog::ControlKind::numberEdit:
        case dialog::ControlKind::comboBox:
        case dialog::ControlKind::listBox:
        case dialog::ControlKind::upDown:
        case dialog::ControlKind::icon:
            break;
        default:
            if (item != nullptr) {
                SetWindowTextW(item, WindowText(control).c_str());
            }
        }
    }
}

INT_PTR RunModal(HWND owner, const dialog::Template& form, CommandHandler onCommand,
                 InitHandler onInit, MessageHandler onMessage) {
    InitCommonControlsOnce();
    const DialogTemplateWords words = BuildDialogTemplate(form, modalDialogStyle);
    DialogState state{&form, {std::move(onInit), std::move(onCommand), std::move(onMessage)}, true};
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), words.get(), owner, &DialogProcedure,
                                   reinterpret_cast<LPARAM>(&state));
}

TemplateForm::TemplateForm(HWND owner, const dialog::Template& form, DWORD style,
                           DialogHandlers handlers)
    : state_(std::make_unique<DialogState>(DialogState{&form, std::move(handlers), false})) {
    InitCommonControlsOnce();
    const DialogTemplateWords words = BuildDialogTemplate(form, style);
    window_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), words.get(), owner,
                                         &DialogProcedure, reinterpret_cast<LPARAM>(state_.get()));
    if (window_ == nullptr) {
        throw std::runtime_error("cannot make a window from its template: " +
                                 base::LastWin32Error().message());
    }
}

TemplateForm::~TemplateForm() {
    DestroyWindow(window_);
}

} // namespace quelvo::win32
