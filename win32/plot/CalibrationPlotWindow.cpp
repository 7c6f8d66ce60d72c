#include "win32/plot/CalibrationPlotWindow.h"

#include "base/WideText.h"
#include "control/MainState.h"
#include "dialog/CalibrationPlotTemplate.h"
#include "presenter/settings/SettingsPresenter.h"
#include "text/CurrentLanguage.h"
#include "text/TextFormat.h"
#include "win32/common/GdiObject.h"
#include "win32/dialog/FindControl.h"
#include "win32/dialog/TemplateDialog.h"
#include "win32/plot/ChartPainter.h"
#include "win32/plot/ChartPng.h"

#include <commctrl.h>
#include <commdlg.h>
#include <cstddef>
#include <string>

namespace quelvo::win32 {

namespace {

namespace id = dialog::plotId;

// The marker follows the live AD value as the settings dialog's field does.
constexpr UINT_PTR liveAdTimer = 1;
constexpr COLORREF warningColor = RGB(200, 0, 0);
constexpr COLORREF worstRowBackground = RGB(255, 220, 220);
constexpr DWORD windowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                              WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
constexpr wchar_t defaultFileName[] = L"calibration.png";
constexpr wchar_t pngPattern[] = L"*.png";
constexpr wchar_t pngExtension[] = L"png";

const dialog::Template& Form() {
    return dialog::CalibrationPlotDialog(text::CurrentLanguage());
}

std::size_t Slot(int controlId) {
    return static_cast<std::size_t>(controlId - id::chart);
}

// How a control follows the window's growth: by moving, by growing, across and down.
struct Anchor {
    bool moveAcross;
    bool moveDown;
    bool growAcross;
    bool growDown;
};

Anchor AnchorOf(int controlId) {
    switch (controlId) {
    case id::chart:
        return {false, false, true, true};
    case id::residualCaption:
        return {true, false, false, false};
    case id::residuals:
        return {true, false, false, true};
    case id::warnings:
    case id::source:
        return {false, true, true, false};
    default:
        return {true, true, false, false};
    }
}

RECT ChildRect(HWND window, HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A control keeps its place at the opening size; the chart and the list take what the
// window grows by.
RECT ControlRect(int controlId, const RECT& opening, SIZE grown) {
    const Anchor anchor = AnchorOf(controlId);
    RECT rect = opening;
    if (anchor.moveAcross) {
        OffsetRect(&rect, grown.cx, 0);
    }
    if (anchor.moveDown) {
        OffsetRect(&rect, 0, grown.cy);
    }
    if (anchor.growAcross) {
        rect.right += grown.cx;
    }
    if (anchor.growDown) {
        rect.bottom += grown.cy;
    }
    return rect;
}

} // namespace

CalibrationPlotWindow::CalibrationPlotWindow(HWND owner, const profile::SettingsReader& settings,
                                             const control::MainState& state)
    : owner_(owner), settings_(settings), state_(state) {}

CalibrationPlotWindow::~CalibrationPlotWindow() {
    // The window goes before the font it may still draw with.
    form_.reset();
}

void CalibrationPlotWindow::make() {
    if (form_) {
        return;
    }
    DialogHandlers handlers;
    handlers.init = [this](HWND window) { onInit(window); };
    handlers.command = [this](HWND, int control, int notification) {
        return onCommand(control, notification);
    };
    handlers.message = [this](HWND window, UINT message, WPARAM wParam,
                              LPARAM lParam) -> std::optional<INT_PTR> {
        if (window != window_) {
            return std::nullopt; // before WM_INITDIALOG
        }
        return onMessage(message, wParam, lParam);
    };
    form_ = std::make_unique<TemplateForm>(owner_, Form(), windowStyle, std::move(handlers));
}

void CalibrationPlotWindow::show() {
    make();
    ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window_);
}

bool CalibrationPlotWindow::isDialogMessage(MSG& message) const {
    return window_ != nullptr && IsWindowVisible(window_) &&
           IsDialogMessageW(window_, &message) != FALSE;
}

void CalibrationPlotWindow::showStored() {
    display(presenter::MakeCalibrationPlot(presenter::StoredCalibration(settings_),
                                           presenter::PlotSource::stored));
}

void CalibrationPlotWindow::showFit(const model::CalibrationSnapshot& snapshot) {
    display(presenter::MakeCalibrationPlot(snapshot, presenter::PlotSource::fitted));
}

void CalibrationPlotWindow::display(presenter::CalibrationPlotModel model) {
    model_ = std::move(model);
    liveAdShown_ = state_.currentAd.load();
    if (window_ == nullptr) {
        return; // shown when the window is made
    }
    showTexts();
    showResiduals();
    InvalidateRect(GetDlgItem(window_, id::chart), nullptr, FALSE);
}

void CalibrationPlotWindow::onInit(HWND window) {
    window_ = window;
    const HFONT dialogFont = font();
    LOGFONTW bold{};
    GetObjectW(dialogFont, sizeof bold, &bold);
    bold.lfWeight = FW_BOLD;
    boldFont_ = GdiObject<HFONT>(CreateFontIndirectW(&bold));

    replaceListWithTable();
    for (const dialog::Control& control : Form().controls) {
        openingRects_[Slot(control.id)] = ChildRect(window, GetDlgItem(window, control.id));
    }
    RECT client{};
    GetClientRect(window, &client);
    openingClient_ = {client.right, client.bottom};
    RECT outer{};
    GetWindowRect(window, &outer);
    smallestWindow_ = {outer.right - outer.left, outer.bottom - outer.top};

    liveAdShown_ = state_.currentAd.load();
    showTexts();
    showResiduals();
}

HFONT CalibrationPlotWindow::font() const {
    return reinterpret_cast<HFONT>(SendMessageW(window_, WM_GETFONT, 0, 0));
}

void CalibrationPlotWindow::replaceListWithTable() {
    static const bool registered = [] {
        INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
        return InitCommonControlsEx(&classes) != FALSE;
    }();
    static_cast<void>(registered);
    // The residuals are a table with a header; the template's list box gives it its place,
    // its id and its place in the tab order (after the hidden label that names it).
    const HWND list = GetDlgItem(window_, id::residuals);
    const RECT place = ChildRect(window_, list);
    const HWND table =
        CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL |
                            LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                        place.left, place.top, place.right - place.left, place.bottom - place.top,
                        window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id::residuals)),
                        GetModuleHandleW(nullptr), nullptr);
    SetWindowPos(table, list, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    DestroyWindow(list);
    SendMessageW(table, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
    SendMessageW(table, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const std::wstring name =
        base::WideFromUtf8(text::Text(FindControl(Form(), id::residuals)->accessibleName));
    SetWindowTextW(table, name.c_str());
    for (std::size_t column = 0; column < dialog::plotResidualColumns.size(); ++column) {
        std::wstring header = base::WideFromUtf8(text::Text(dialog::plotResidualColumns[column]));
        LVCOLUMNW entry{};
        entry.mask = LVCF_TEXT | LVCF_FMT;
        entry.fmt = LVCFMT_RIGHT;
        entry.pszText = header.data();
        SendMessageW(table, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&entry));
    }
}

void CalibrationPlotWindow::showTexts() {
    SetDlgItemTextW(window_, id::source, base::WideFromUtf8(model_.sourceText).c_str());
    // The platform's static breaks lines at "\r\n".
    std::wstring warnings;
    for (const wchar_t character : base::WideFromUtf8(model_.warningText)) {
        if (character == L'\n') {
            warnings += L'\r';
        }
        warnings += character;
    }
    SetDlgItemTextW(window_, id::warnings, warnings.c_str());
}

void CalibrationPlotWindow::showResiduals() {
    const HWND table = GetDlgItem(window_, id::residuals);
    SendMessageW(table, LVM_DELETEALLITEMS, 0, 0);
    for (std::size_t index = 0; index < model_.residuals.size(); ++index) {
        const presenter::ResidualRow& row = model_.residuals[index];
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            std::wstring cell = base::WideFromUtf8(row.cells[column]);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(index);
            item.iSubItem = static_cast<int>(column);
            item.pszText = cell.data();
            SendMessageW(table, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, index,
                         reinterpret_cast<LPARAM>(&item));
        }
    }
    // The list is as wide as its columns' texts.
    for (std::size_t column = 0; column < dialog::plotResidualColumns.size(); ++column) {
        SendMessageW(table, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE_USEHEADER);
    }
}

std::optional<INT_PTR> CalibrationPlotWindow::onMessage(UINT message, WPARAM wParam,
                                                        LPARAM lParam) {
    switch (message) {
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlID != id::chart) {
            return std::nullopt;
        }
        paintChart(item);
        return TRUE;
    }
    case WM_NOTIFY:
        return onNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC: {
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) != id::warnings || !model_.warned) {
            return std::nullopt;
        }
        const auto context = reinterpret_cast<HDC>(wParam);
        SetTextColor(context, warningColor);
        SetBkMode(context, TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_SIZE:
        layOut();
        return TRUE;
    case WM_GETMINMAXINFO: {
        auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
        limits.ptMinTrackSize = {smallestWindow_.cx, smallestWindow_.cy};
        return TRUE;
    }
    case WM_SHOWWINDOW:
        if (wParam != FALSE) {
            followLiveAd();
            SetTimer(window_, liveAdTimer,
                     static_cast<UINT>(presenter::SettingsPresenter::liveAdPeriod.count()),
                     nullptr);
        } else {
            KillTimer(window_, liveAdTimer);
        }
        return std::nullopt;
    case WM_TIMER:
        if (wParam != liveAdTimer) {
            return std::nullopt;
        }
        followLiveAd();
        return TRUE;
    case WM_DESTROY:
        KillTimer(window_, liveAdTimer);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<INT_PTR> CalibrationPlotWindow::onNotify(const NMHDR& header) {
    if (header.idFrom != id::residuals || header.code != NM_CUSTOMDRAW) {
        return std::nullopt;
    }
    auto& draw = *reinterpret_cast<NMLVCUSTOMDRAW*>(const_cast<NMHDR*>(&header));
    LRESULT result = CDRF_DODEFAULT;
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
        result = CDRF_NOTIFYITEMDRAW;
    } else if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT &&
               draw.nmcd.dwItemSpec < model_.residuals.size() &&
               model_.residuals[draw.nmcd.dwItemSpec].worst) {
        draw.clrTextBk = worstRowBackground;
        SelectObject(draw.nmcd.hdc, boldFont_.get());
        result = CDRF_NEWFONT;
    }
    // A dialog procedure hands a notification's answer back through the window.
    SetWindowLongPtrW(window_, DWLP_MSGRESULT, result);
    return TRUE;
}

bool CalibrationPlotWindow::onCommand(int control, int notification) {
    if (control == IDCANCEL) {
        // Closed, the window is kept for its next showing.
        ShowWindow(window_, SW_HIDE);
        return true;
    }
    if (control == id::exportPng && notification == BN_CLICKED) {
        exportWithDialog();
        return true;
    }
    return false;
}

void CalibrationPlotWindow::layOut() {
    if (openingClient_.cx == 0) {
        return; // before the window's controls are measured
    }
    RECT client{};
    GetClientRect(window_, &client);
    const SIZE grown{client.right - openingClient_.cx, client.bottom - openingClient_.cy};
    for (const dialog::Control& control : Form().controls) {
        const RECT rect = ControlRect(control.id, openingRects_[Slot(control.id)], grown);
        SetWindowPos(GetDlgItem(window_, control.id), nullptr, rect.left, rect.top,
                     rect.right - rect.left, rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(window_, nullptr, TRUE);
}

void CalibrationPlotWindow::paintChart(const DRAWITEMSTRUCT& item) const {
    const int width = item.rcItem.right - item.rcItem.left;
    const int height = item.rcItem.bottom - item.rcItem.top;
    // Drawn off the screen first, so that a redraw does not flicker.
    Gdiplus::Bitmap buffer(width, height, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics graphics(&buffer);
        PaintChart(graphics, font(), model_, liveAdShown_, width, height);
    }
    Gdiplus::Graphics screen(item.hDC);
    screen.DrawImage(&buffer, item.rcItem.left, item.rcItem.top, width, height);
}

void CalibrationPlotWindow::followLiveAd() {
    const int ad = state_.currentAd.load();
    if (ad != liveAdShown_) {
        liveAdShown_ = ad;
        InvalidateRect(GetDlgItem(window_, id::chart), nullptr, FALSE);
    }
}

bool CalibrationPlotWindow::exportPng(const std::filesystem::path& path) {
    make();
    RECT chart{};
    GetClientRect(GetDlgItem(window_, id::chart), &chart);
    return SaveChartPng(path, font(), model_, liveAdShown_, chart.right, chart.bottom);
}

void CalibrationPlotWindow::exportWithDialog() {
    // The filter's pairs, each text ended by a NUL, the list by another.
    std::wstring filter = base::WideFromUtf8(text::Text(text::TextId::plotExportFilter));
    filter += L'\0';
    filter += pngPattern;
    filter += L'\0';
    std::wstring file(MAX_PATH, L'\0');
    file.replace(0, std::size(defaultFileName) - 1, defaultFileName);
    const std::wstring title = base::WideFromUtf8(text::Text(text::TextId::plotExportTitle));
    OPENFILENAMEW choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = window_;
    choice.lpstrFilter = filter.c_str();
    choice.lpstrFile = file.data();
    choice.nMaxFile = static_cast<DWORD>(file.size());
    choice.lpstrTitle = title.c_str();
    choice.lpstrDefExt = pngExtension;
    choice.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&choice)) {
        return;
    }
    file.resize(file.find(L'\0'));
    if (!exportPng(file)) {
        const std::wstring text = base::WideFromUtf8(
            text::FormatText(text::TextId::plotExportFailed, base::Utf8FromWide(file)));
        std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
        caption.resize(static_cast<std::size_t>(
            GetWindowTextW(window_, caption.data(), static_cast<int>(caption.size()))));
        MessageBoxW(window_, text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
    }
}

} // namespace quelvo::win32
