#include "win32/settings/SettingsDialog.h"

#include "base/WideText.h"
#include "dialog/SettingsTemplate.h"
#include "text/CurrentLanguage.h"
#include "text/Texts.h"
#include "win32/dialog/FindControl.h"
#include "win32/dialog/TemplateDialog.h"
#include "win32/plot/CalibrationPlotWindow.h"

#include <algorithm>
#include <commctrl.h>
#include <commdlg.h>
#include <cstddef>
#include <string>
#include <uxtheme.h>

namespace quelvo::win32 {

namespace {

namespace id = dialog::settingsId;

// The live AD field's timer, on the dialog's window.
constexpr UINT_PTR liveAdTimer = 1;

// The template of the language it opens in; the language changes only from the main window,
// which the modal dialog holds off until it closes.
const dialog::Template& Form() {
    return dialog::SettingsDialog(text::CurrentLanguage());
}

// The platform's colour dialog, opened on the offered colour with the offered custom colours.
std::optional<int> ChooseNeedleColor(HWND owner, const presenter::ColorOffer& offer) {
    std::array<COLORREF, 16> customs{};
    for (std::size_t index = 0; index < customs.size(); ++index) {
        customs[index] = static_cast<COLORREF>(offer.customColors[index]);
    }
    CHOOSECOLORW choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.rgbResult = static_cast<COLORREF>(offer.initial);
    choice.lpCustColors = customs.data();
    choice.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorW(&choice)) {
        return std::nullopt;
    }
    return static_cast<int>(choice.rgbResult);
}

// A window's device context, given back when it goes.
class WindowContext {
public:
    explicit WindowContext(HWND window) : window_(window), context_(GetDC(window)) {}
    ~WindowContext() { ReleaseDC(window_, context_); }
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;
    HDC get() const { return context_; }

private:
    HWND window_;
    HDC context_;
};

} // namespace

SettingsDialog::SettingsDialog(const presenter::SettingsValues& values, profile::Profile& profile,
                               control::MainState& state, presenter::SettingsMessages& messages,
                               CalibrationPlotWindow* plot)
    : values_(values), profile_(profile), state_(state), messages_(messages), plot_(plot) {}

const presenter::SettingsValues& SettingsDialog::values() const {
    return presenter_ ? presenter_->values() : values_;
}

bool SettingsDialog::run(HWND owner) {
    if (plot_ != nullptr) {
        plot_->showStored();
    }
    const INT_PTR ended = RunModal(
        owner, Form(),
        [this](HWND dialog, int control, int notification) {
            return onCommand(dialog, control, notification);
        },
        [this](HWND dialog) { onInit(dialog); },
        [this](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
            return onMessage(dialog, message, wParam, lParam);
        });
    // After OK the values are stored by the time the plot reads them again.
    if (plot_ != nullptr) {
        plot_->showStored();
    }
    return ended == IDOK;
}

void SettingsDialog::onInit(HWND dialog) {
    view_.emplace(dialog, Form());
    presenter_.emplace(*view_, values_, profile_, state_, messages_);
    bindUpDowns(dialog);
    addPlotButton(dialog);
    // A themed group box draws its caption in the theme's colour; one with a colour of its
    // own keeps it.
    for (const dialog::CaptionColor& caption : dialog::settingsCaptionColors) {
        const dialog::Control* control = FindControl(Form(), caption.id);
        if (control != nullptr && control->kind == dialog::ControlKind::groupBox) {
            SetWindowTheme(GetDlgItem(dialog, caption.id), L"", L"");
        }
    }
    const bool timer =
        SetTimer(dialog, liveAdTimer,
                 static_cast<UINT>(presenter::SettingsPresenter::liveAdPeriod.count()),
                 nullptr) != 0;
    presenter_->OnInitDialog(timer);
    widenPortList(dialog);
}

void SettingsDialog::widenPortList(HWND dialog) {
    // The open list is as wide as its longest entry, so that the adapters' names can be read.
    const HWND list = GetDlgItem(dialog, id::comPort);
    const WindowContext drawing(list);
    const HDC context = drawing.get();
    const HGDIOBJ previous =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
    int widest = 0;
    const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        std::wstring item(static_cast<std::size_t>(SendMessageW(list, CB_GETLBTEXTLEN, index, 0)),
                          L'\0');
        SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(item.data()));
        SIZE extent{};
        GetTextExtentPoint32W(context, item.c_str(), static_cast<int>(item.size()), &extent);
        widest = std::max(widest, static_cast<int>(extent.cx));
    }
    SelectObject(context, previous);
    const int margins = 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL) +
                        2 * GetSystemMetrics(SM_CXFIXEDFRAME);
    SendMessageW(list, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(widest + margins), 0);
}

void SettingsDialog::bindUpDowns(HWND dialog) {
    // The arrows step their own edit within its range; the template's order puts another
    // control before some of them, so the buddy is named rather than taken from the order.
    for (const dialog::UpDownRange& range : dialog::settingsUpDowns) {
        const HWND arrows = GetDlgItem(dialog, range.id);
        SetWindowLongPtrW(arrows, GWL_STYLE, GetWindowLongPtrW(arrows, GWL_STYLE) | UDS_ALIGNRIGHT);
        SendMessageW(arrows, UDM_SETBUDDY,
                     reinterpret_cast<WPARAM>(GetDlgItem(dialog, range.buddy)), 0);
        SendMessageW(arrows, UDM_SETRANGE32, static_cast<WPARAM>(range.lower), range.upper);
    }
}

void SettingsDialog::addPlotButton(HWND dialog) {
    // Not of the template: below 補間計算, where it moves no control of the dialog, and last
    // in the tab order.
    const dialog::Control& entry = dialog::settingsPlotButton;
    RECT place{entry.rect.left, entry.rect.top, entry.rect.left + entry.rect.width,
               entry.rect.top + entry.rect.height};
    MapDialogRect(dialog, &place);
    const std::wstring caption = base::WideFromUtf8(text::Text(entry.caption));
    const HWND button = CreateWindowExW(
        0, WC_BUTTONW, caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
        place.left, place.top, place.right - place.left, place.bottom - place.top, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(entry.id)), GetModuleHandleW(nullptr),
        nullptr);
    SendMessageW(button, WM_SETFONT, SendMessageW(dialog, WM_GETFONT, 0, 0), FALSE);
    if (plot_ == nullptr) {
        EnableWindow(button, FALSE);
    }
}

bool SettingsDialog::onCommand(HWND dialog, int control, int notification) {
    if (!presenter_) {
        return false;
    }
    if (notification == EN_CHANGE) {
        presenter_->onSpinChanged(control);
        return true;
    }
    if (control == id::comPort) {
        if (notification == CBN_SELCHANGE) {
            presenter_->OnSelchangeComPort(view_->selection(id::comPort));
        }
        return true;
    }
    if (notification != BN_CLICKED) {
        return false;
    }
    for (std::size_t map = 0; map < id::needleColor.size(); ++map) {
        if (control == id::needleColor[map]) {
            onNeedleColor(dialog, static_cast<int>(map));
            return true;
        }
    }
    switch (control) {
    case id::ok:
        presenter_->OnOkClicked();
        EndDialog(dialog, IDOK);
        return true;
    case id::clearAd:
        presenter_->OnClearAd();
        return true;
    case id::interpolate:
        onInterpolate();
        return true;
    case id::calibrationPlot:
        if (plot_ != nullptr) {
            plot_->show();
        }
        return true;
    default:
        return false; // Cancel ends the dialog
    }
}

std::optional<INT_PTR> SettingsDialog::onMessage(HWND dialog, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        if (wParam != liveAdTimer || !presenter_) {
            return std::nullopt;
        }
        presenter_->onLiveAdTimer();
        return TRUE;
    case WM_CTLCOLORSTATIC: {
        const std::optional<int> color =
            dialog::SettingsCaptionColor(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
        if (!color) {
            return std::nullopt;
        }
        const auto context = reinterpret_cast<HDC>(wParam);
        SetTextColor(context, static_cast<COLORREF>(*color));
        SetBkMode(context, TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DESTROY:
        KillTimer(dialog, liveAdTimer);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void SettingsDialog::onNeedleColor(HWND dialog, int map) {
    presenter_->onNeedleColorChosen(map,
                                    ChooseNeedleColor(dialog, presenter_->needleColorOffer(map)));
}

void SettingsDialog::onInterpolate() {
    const auto snapshot = presenter_->OnInterpolate();
    if (snapshot && plot_ != nullptr) {
        plot_->showFit(*snapshot);
    }
}

} // namespace quelvo::win32
