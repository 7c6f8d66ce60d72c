#include "win32/dialog/DialogTemplateBuilder.h"

#include "base/WideText.h"
#include "text/Texts.h"

#include <commctrl.h>
#include <cstring>
#include <stdexcept>

namespace quelvo::win32 {

namespace {

using dialog::ControlKind;

// The predefined classes' ordinals in a dialog template.
constexpr WORD buttonAtom = 0x0080;
constexpr WORD editAtom = 0x0081;
constexpr WORD staticAtom = 0x0082;
constexpr WORD listBoxAtom = 0x0083;
constexpr WORD comboBoxAtom = 0x0085;

// The arrows of a number edit, at the right of its box, in dialog units.
constexpr int numberArrowsWidth = 10;
// A drop-down list's open height below its box, in dialog units.
constexpr int dropDownListHeight = 120;

// Appends the template's fields as the platform lays them out: WORDs, DWORDs and strings of
// WCHARs, each item starting on a DWORD boundary.
class Writer {
public:
    void word(WORD value) { bytes_.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void dword(DWORD value) { bytes_.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void text(std::wstring_view value) {
        for (const wchar_t character : value) {
            word(static_cast<WORD>(character));
        }
        word(0);
    }
    void ordinal(WORD value) {
        word(0xFFFF);
        word(value);
    }
    void alignToDword() {
        while (bytes_.size() % sizeof(DWORD) != 0) {
            bytes_.push_back('\0');
        }
    }
    DialogTemplateWords finish() {
        alignToDword();
        DialogTemplateWords words;
        words.words.resize(bytes_.size() / sizeof(DWORD));
        std::memcpy(words.words.data(), bytes_.data(), bytes_.size());
        return words;
    }

private:
    std::string bytes_;
};

struct Item {
    DWORD style;
    DWORD exStyle;
    dialog::Rect rect;
    DWORD id;
    std::wstring_view className;
    std::wstring text;
};

WORD AtomOf(std::wstring_view className) {
    if (className == WC_BUTTONW) {
        return buttonAtom;
    }
    if (className == WC_EDITW) {
        return editAtom;
    }
    if (className == WC_STATICW) {
        return staticAtom;
    }
    if (className == WC_LISTBOXW) {
        return listBoxAtom;
    }
    if (className == WC_COMBOBOXW) {
        return comboBoxAtom;
    }
    return 0;
}

void WriteItem(Writer& out, const Item& item) {
    out.alignToDword();
    out.dword(0); // help id
    out.dword(item.exStyle);
    out.dword(item.style);
    out.word(static_cast<WORD>(item.rect.left));
    out.word(static_cast<WORD>(item.rect.top));
    out.word(static_cast<WORD>(item.rect.width));
    out.word(static_cast<WORD>(item.rect.height));
    out.dword(item.id);
    // A predefined class by its ordinal, any other by its name.
    if (const WORD atom = AtomOf(item.className); atom != 0) {
        out.ordinal(atom);
    } else {
        out.text(item.className);
    }
    out.text(item.text);
    out.word(0); // no creation data
}

bool IsTextStatic(ControlKind kind) {
    return kind == ControlKind::leftText || kind == ControlKind::centredText ||
           kind == ControlKind::rightText || kind == ControlKind::errorText;
}

} // namespace

// A screen reader names an edit or a list after the static just before it (a button or a
// static by its own text); a hidden one is put there unless the template's own label already
// says the name.
bool NeedsHiddenLabel(const dialog::Control& control, const dialog::Control* previous) {
    switch (control.kind) {
    case ControlKind::edit:
    case ControlKind::passwordEdit:
    case ControlKind::readOnlyEdit:
    case ControlKind::multilineReadOnlyEdit:
    case ControlKind::numberEdit:
    case ControlKind::comboBox:
    case ControlKind::editableComboBox:
    case ControlKind::listBox:
        break;
    default:
        return false;
    }
    return control.accessibleName != text::TextId::none &&
           (previous == nullptr || !IsTextStatic(previous->kind) ||
            previous->caption != control.accessibleName);
}

// What the template's text field holds for a control: its caption, except an edit's or an
// editable combo box's, which is the hint shown while it is empty (set when the dialog opens),
// and an owner-drawn static's, whose window text is its accessible name.
std::wstring WindowText(const dialog::Control& control) {
    switch (control.kind) {
    case ControlKind::edit:
    case ControlKind::passwordEdit:
    case ControlKind::readOnlyEdit:
    case ControlKind::multilineReadOnlyEdit:
    case ControlKind::numberEdit:
    case ControlKind::editableComboBox:
    case ControlKind::icon:
        return {};
    case ControlKind::area:
    case ControlKind::colorSwatch:
        return base::WideFromUtf8(text::Text(control.accessibleName));
    default:
        return base::WideFromUtf8(text::Text(control.caption));
    }
}

ControlClass ClassOf(ControlKind kind) {
    constexpr DWORD staticText = SS_NOPREFIX;
    constexpr DWORD focusable = WS_TABSTOP | WS_GROUP;
    // A caption with a line break is two lines; a single-line button would draw the break.
    constexpr DWORD pushButton = BS_MULTILINE | focusable;
    switch (kind) {
    case ControlKind::defaultButton:
        return {WC_BUTTONW, BS_DEFPUSHBUTTON | pushButton};
    case ControlKind::pushButton:
        return {WC_BUTTONW, BS_PUSHBUTTON | pushButton};
    case ControlKind::firstRadio:
        return {WC_BUTTONW, BS_AUTORADIOBUTTON | focusable};
    case ControlKind::radio:
        return {WC_BUTTONW, BS_AUTORADIOBUTTON};
    case ControlKind::checkBox:
        return {WC_BUTTONW, BS_AUTOCHECKBOX | focusable};
    case ControlKind::edit:
        return {WC_EDITW, ES_AUTOHSCROLL | WS_BORDER | focusable};
    case ControlKind::passwordEdit:
        return {WC_EDITW, ES_AUTOHSCROLL | ES_PASSWORD | WS_BORDER | focusable};
    case ControlKind::readOnlyEdit:
        return {WC_EDITW, ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | focusable};
    case ControlKind::multilineReadOnlyEdit:
        return {WC_EDITW,
                ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER | focusable};
    case ControlKind::leftText:
    case ControlKind::errorText:
        return {WC_STATICW, SS_LEFT | staticText | WS_GROUP};
    case ControlKind::centredText:
        return {WC_STATICW, SS_CENTER | staticText | WS_GROUP};
    case ControlKind::rightText:
        return {WC_STATICW, SS_RIGHT | staticText | WS_GROUP};
    case ControlKind::groupBox:
        return {WC_BUTTONW, BS_GROUPBOX | WS_GROUP};
    case ControlKind::comboBox:
        return {WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | focusable};
    case ControlKind::editableComboBox:
        return {WC_COMBOBOXW, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | focusable};
    case ControlKind::listBox:
        return {WC_LISTBOXW,
                LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | focusable};
    case ControlKind::upDown:
        return {UPDOWN_CLASSW,
                UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS | WS_GROUP};
    case ControlKind::numberEdit:
        return {WC_EDITW, ES_AUTOHSCROLL | WS_BORDER | focusable};
    case ControlKind::colorSwatch:
        return {WC_STATICW, SS_OWNERDRAW | WS_GROUP};
    case ControlKind::icon:
        return {WC_STATICW, SS_ICON | SS_REALSIZECONTROL | WS_GROUP};
    case ControlKind::area:
        return {WC_STATICW, SS_OWNERDRAW | SS_NOTIFY | WS_GROUP};
    }
    throw std::logic_error("unknown control kind");
}

DialogTemplateWords BuildDialogTemplate(const dialog::Template& form, DWORD style) {
    std::vector<Item> items;
    const dialog::Control* previous = nullptr;
    for (const dialog::Control& control : form.controls) {
        if (NeedsHiddenLabel(control, previous)) {
            items.push_back({WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, control.rect,
                             static_cast<DWORD>(dialog::unaddressed), WC_STATICW,
                             base::WideFromUtf8(text::Text(control.accessibleName))});
        }
        const ControlClass made = ClassOf(control.kind);
        dialog::Rect rect = control.rect;
        if (control.kind == ControlKind::numberEdit) {
            rect.width -= numberArrowsWidth;
        } else if (control.kind == ControlKind::comboBox ||
                   control.kind == ControlKind::editableComboBox) {
            rect.height += dropDownListHeight;
        }
        // A box drawn with a border gets the sunken edge that the platform's own dialogs give it.
        const DWORD exStyle = (made.style & WS_BORDER) != 0 ? WS_EX_CLIENTEDGE : 0;
        items.push_back({(made.style & ~WS_BORDER) | WS_CHILD | WS_VISIBLE, exStyle, rect,
                         static_cast<DWORD>(control.id), made.className, WindowText(control)});
        if (control.kind == ControlKind::numberEdit) {
            const ControlClass arrows = ClassOf(ControlKind::upDown);
            items.push_back({arrows.style | WS_CHILD | WS_VISIBLE,
                             0,
                             {rect.left + rect.width, rect.top, numberArrowsWidth, rect.height},
                             static_cast<DWORD>(dialog::unaddressed),
                             arrows.className,
                             {}});
        }
        previous = &control;
    }

    Writer out;
    out.word(1);      // version
    out.word(0xFFFF); // extended template
    out.dword(0);     // help id
    out.dword(0);     // extended style
    out.dword(style | DS_SETFONT);
    out.word(static_cast<WORD>(items.size()));
    out.word(static_cast<WORD>(form.size.left));
    out.word(static_cast<WORD>(form.size.top));
    out.word(static_cast<WORD>(form.size.width));
    out.word(static_cast<WORD>(form.size.height));
    out.word(0); // no menu
    out.word(0); // the dialog class
    out.text(base::WideFromUtf8(text::Text(form.title)));
    out.word(dialogFontPoints);
    out.word(FW_NORMAL);
    out.word(DEFAULT_CHARSET << 8); // not italic; the system's character set
    out.text(dialogFontFace);
    for (const Item& item : items) {
        WriteItem(out, item);
    }
    return out.finish();
}

} // namespace quelvo::win32
