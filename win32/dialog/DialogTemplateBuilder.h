#pragma once
// A dialog::Template as the platform's in-memory extended dialog template (DLGTEMPLATEEX with
// DS_SETFONT), so that the platform lays the controls out in dialog units of the dialog font.
// Controls follow in the template's order, which is the tab order.

#include "dialog/DialogTemplate.h"

#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace quelvo::win32 {

// The dialog font, on Japanese Windows and with a fallback under Wine.
inline constexpr std::wstring_view dialogFontFace = L"MS UI Gothic";
inline constexpr WORD dialogFontPoints = 9;

// The words of the template, DWORD-aligned as DialogBoxIndirectParamW requires.
struct DialogTemplateWords {
    std::vector<DWORD> words;
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words.data()); }
};

// style: the dialog's own window style (DS_SETFONT is added).
DialogTemplateWords BuildDialogTemplate(const dialog::Template& form, DWORD style);

// The class and the style each control kind is made with.
struct ControlClass {
    std::wstring_view className;
    DWORD style;
};
ControlClass ClassOf(dialog::ControlKind kind);

// Whether control gets a hidden static just before it, holding its accessible name, for a
// screen reader to name it by; previous is the template's control before it.
bool NeedsHiddenLabel(const dialog::Control& control, const dialog::Control* previous);
// The control's window text in the template, in the program's language.
std::wstring WindowText(const dialog::Control& control);

} // namespace quelvo::win32
