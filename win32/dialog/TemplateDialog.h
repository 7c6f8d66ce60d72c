#pragma once
// A window built from its template by the platform's dialog manager: one dialog procedure
// that fills in what a template cannot hold (an edit's hint, a swatch's fill, an error's
// colour) and hands the rest to its owner's handlers. OK and Cancel end a modal dialog
// unless the command handler takes them.

#include "dialog/DialogTemplate.h"

#include <functional>
#include <memory>
#include <optional>
#include <windows.h>

namespace quelvo::win32 {

// The dialog's controls exist; the presenter can be made.
using InitHandler = std::function<void(HWND dialog)>;
// A WM_COMMAND from a control (a menu's or an accelerator's too); true when handled.
using CommandHandler = std::function<bool(HWND dialog, int id, int notification)>;
// Any message before the dialog procedure's own handling; a value when handled.
using MessageHandler =
    std::function<std::optional<INT_PTR>(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)>;

struct DialogHandlers {
    InitHandler init;
    CommandHandler command;
    MessageHandler message;
};

// The style of a modal dialog over its owner.
inline constexpr DWORD modalDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// Shows the dialog over owner until it ends; returns the id it ended with (IDOK, IDCANCEL or
// what a handler passed to EndDialog), or -1 when it could not be made.
INT_PTR RunModal(HWND owner, const dialog::Template& form, CommandHandler onCommand,
                 InitHandler onInit = {}, MessageHandler onMessage = {});

// Every text of the dialog's controls from form again, in the program's language: captions,
// hints, and the hidden labels a screen reader names boxes by; what boxes hold stays.
void ShowTemplateTexts(HWND dialog, const dialog::Template& form);

// What the dialog procedure keeps of a window: its template and handlers.
struct DialogState;

// A modeless window from a template (the main window): lives until the object goes. Its
// messages reach it through the thread's loop, which passes them to IsDialogMessageW.
class TemplateForm {
public:
    TemplateForm(HWND owner, const dialog::Template& form, DWORD style, DialogHandlers handlers);
    ~TemplateForm();
    TemplateForm(const TemplateForm&) = delete;
    TemplateForm& operator=(const TemplateForm&) = delete;

    HWND handle() const { return window_; }

private:
    std::unique_ptr<DialogState> state_;
    HWND window_ = nullptr;
};

} // namespace quelvo::win32
