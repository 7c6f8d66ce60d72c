#include "tests/win32/common/MessageLoop.h"

#include "base/WideText.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace quelvo::win32::test {

namespace {

// Long enough for any loop that works; only a broken one reaches it.
constexpr UINT guardMilliseconds = 20000;
constexpr UINT dialogPollMilliseconds = USER_TIMER_MINIMUM;

std::function<void(HWND)>& PendingAction() {
    static std::function<void(HWND)> action;
    return action;
}

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    wchar_t className[16]{};
    GetClassNameW(window, className, 16);
    if (std::wstring_view{className} == L"#32770" && IsWindowVisible(window) &&
        IsWindowEnabled(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

HWND& ActedOn() {
    static HWND dialog = nullptr;
    return dialog;
}

UINT_PTR& LeftOpenGuard() {
    static UINT_PTR timer = 0;
    return timer;
}

// A dialog that the action should have ended but is still open fails the test and is ended,
// so that the test does not wait for ever.
void CALLBACK EndLeftOpenDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    LeftOpenGuard() = 0;
    const HWND dialog = std::exchange(ActedOn(), nullptr);
    if (dialog != nullptr && IsWindow(dialog)) {
        ADD_FAILURE() << "the dialog stayed open";
        EndDialog(dialog, IDABORT);
    }
}

void CALLBACK LookForDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (dialog == nullptr) {
        return;
    }
    KillTimer(nullptr, timer);
    auto action = std::exchange(PendingAction(), {});
    ActedOn() = dialog;
    LeftOpenGuard() = SetTimer(nullptr, 0, guardMilliseconds, &EndLeftOpenDialog);
    action(dialog);
}

} // namespace

bool RunMessagesUntil(const std::function<bool()>& done) {
    bool expired = false;
    static bool* expiredFlag = nullptr;
    expiredFlag = &expired;
    const UINT_PTR guard = SetTimer(nullptr, 0, guardMilliseconds,
                                    [](HWND, UINT, UINT_PTR, DWORD) { *expiredFlag = true; });
    MSG message{};
    while (!done() && !expired && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, guard);
    return done();
}

void RunPendingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void WhenDialogOpens(std::function<void(HWND dialog)> action) {
    // The last dialog's guard has done its work once that dialog has gone.
    if (LeftOpenGuard() != 0) {
        KillTimer(nullptr, std::exchange(LeftOpenGuard(), 0));
    }
    PendingAction() = std::move(action);
    SetTimer(nullptr, 0, dialogPollMilliseconds, &LookForDialog);
}

std::wstring ChildTexts(HWND window) {
    std::wstring texts;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t text[512]{};
        GetWindowTextW(child, text, 512);
        texts += text;
        texts += L'\n';
    }
    return texts;
}

void Click(HWND dialog, int id) {
    SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

std::string TextOf(HWND dialog, int id) {
    const HWND control = GetDlgItem(dialog, id);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return base::Utf8FromWide(text);
}

void Type(HWND dialog, int id, std::string_view text) {
    SetDlgItemTextW(dialog, id, base::WideFromUtf8(text).c_str());
}

} // namespace quelvo::win32::test
