#include "win32/main/MainWindow.h"

#include "base/WideText.h"
#include "dialog/MainTemplate.h"
#include "presenter/main/MainWindowMenu.h"
#include "presenter/main/ProgramInfo.h"
#include "profile/Profile.h"
#include "text/Texts.h"
#include "win32/dialog/FindControl.h"
#include "win32/map/GdiplusDrawnMap.h"
#include "win32/res/ResourceIds.h"

#include <algorithm>
#include <memory>
#include <shellapi.h>
#include <string>
#include <type_traits>
#include <windowsx.h>

namespace quelvo::win32 {

namespace {

// A main window the operator sizes, minimises and maximises; hidden until the presenter
// shows it. The controls draw themselves: the map's paint leaves them alone.
constexpr DWORD mainWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};

presenter::PixelPoint PointOf(LPARAM at) {
    return {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
}

} // namespace

MainWindow::MainWindow(profile::Profile& profile, Win32MessageSink& messages,
                       const MakeDialogs& makeDialogs, std::function<void()> closed)
    : profile_(profile), messages_(messages), closed_(std::move(closed)),
      timers_([this](control::TimerId id) {
          if (ready_) {
              presenter_.onTimer(id);
          }
      }),
      form_(std::make_unique<TemplateForm>(
          nullptr, dialog::mainDialog, mainWindowStyle,
          DialogHandlers{{},
                         [this](HWND, int id, int notification) {
                             return ready_ && onCommand(id, notification);
                         },
                         [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
                             return ready_ ? onMessage(message, wParam, lParam) : std::nullopt;
                         }})),
      view_(std::make_unique<Win32DialogView>(form_->handle(), dialog::mainDialog)),
      parts_({profile_, *view_, *this, messages_, timers_, dispatcher_, GdiplusDrawnMap::render,
              [this, &makeDialogs](presenter::StationMaps& maps,
                                   presenter::MainWindowPresenter& presenter) {
                  return makeDialogs(form_->handle(), maps, presenter);
              }}),
      presenter_(parts_.presenter()), stationMaps_(parts_.stationMaps()) {
    const HWND window = handle();
    const std::wstring title = base::WideFromUtf8(presenter::programName);
    SetWindowTextW(window, title.c_str());
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    for (const auto& [which, metric] :
         {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
        const int side = GetSystemMetrics(metric);
        if (const auto icon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_QUELVO),
                                                            IMAGE_ICON, side, side, LR_SHARED))) {
            SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
        }
    }
    messages_.setOwner(window);
    pointerTip_ = std::make_unique<PointerTip>(window);
    ready_ = true;
}

MainWindow::~MainWindow() {
    presenter_.shutdown();
    messages_.setOwner(nullptr);
    ready_ = false;
}

void MainWindow::setDeviceOverride(const std::string& portName,
                                   const std::filesystem::path& device) {
    presenter_.setDeviceOverride(portName, device);
}

void MainWindow::trackBody(astro::Body body) {
    presenter_.trackBody(body);
}

void MainWindow::start() {
    presenter_.start();
}

bool MainWindow::preTranslate(MSG& message) {
    const HWND window = handle();
    if (message.hwnd != window && !IsChild(window, message.hwnd)) {
        return false;
    }
    // Neither key ends the window or presses the focused button: both go to the presenter.
    if (message.message == WM_KEYDOWN &&
        (message.wParam == VK_ESCAPE || message.wParam == VK_RETURN)) {
        if (ready_) {
            presenter_.onKey(message.wParam == VK_ESCAPE
                                 ? presenter::MainWindowPresenter::Key::escape
                                 : presenter::MainWindowPresenter::Key::enter);
        }
        return true;
    }
    return IsDialogMessageW(window, &message) != FALSE;
}

bool MainWindow::onCommand(int id, int notification) {
    if (id == IDCANCEL || id == IDOK) {
        presenter_.onKey(id == IDCANCEL ? presenter::MainWindowPresenter::Key::escape
                                        : presenter::MainWindowPresenter::Key::enter);
        return true;
    }
    if (notification != BN_CLICKED) {
        return false;
    }
    if (const auto slot = std::ranges::find(dialog::mapButtonIds, id);
        slot != dialog::mapButtonIds.end()) {
        presenter_.onMapSelected(static_cast<int>(slot - dialog::mapButtonIds.begin()));
        return true;
    }
    const dialog::Control* control = FindControl(dialog::mainDialog, id);
    if (control == nullptr || control->kind != dialog::ControlKind::pushButton) {
        return false;
    }
    presenter_.onButton(id);
    return true;
}

std::optional<INT_PTR> MainWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        onPaint();
        return TRUE;
    // The paint decides itself whether to erase.
    case WM_ERASEBKGND:
        return TRUE;
    case WM_SIZE:
        presenter_.onMapAreaChanged();
        return std::nullopt;
    case WM_LBUTTONDOWN:
        presenter_.onClick(PointOf(lParam));
        return TRUE;
    // The second press of a double-click: a double-click on the map is one click, and the
    // go-to it started is not restarted.
    case WM_LBUTTONDBLCLK:
        return TRUE;
    case WM_MOUSEMOVE:
        onMouseMove(lParam);
        return TRUE;
    // The tip goes with the pointer.
    case WM_MOUSELEAVE:
        pointerText_.clear();
        pointerTip_->show({}, {});
        return TRUE;
    case WM_CONTEXTMENU:
        onContextMenu(lParam);
        return TRUE;
    case WM_CLOSE:
        onClose();
        return TRUE;
    // The session ends: the stop goes out and the placement is stored before the process goes.
    case WM_ENDSESSION:
        if (wParam != FALSE) {
            presenter_.shutdown();
        }
        return TRUE;
    default:
        return std::nullopt;
    }
}

presenter::PixelSize MainWindow::clientSize() const {
    RECT client{};
    GetClientRect(handle(), &client);
    return {client.right - client.left, client.bottom - client.top};
}

void MainWindow::onPaint() {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(handle(), &paint);
    const presenter::PixelSize client = clientSize();
    const presenter::MapSource source = presenter_.mapSource(client);
    Gdiplus::Bitmap* generated = BitmapOf(source.generated);
    Gdiplus::Bitmap* picture =
        source.generated != nullptr ? generated : mapPainter_.picture(source.pictureFile);
    std::optional<presenter::PixelSize> natural;
    if (picture != nullptr) {
        natural = presenter::PixelSize{static_cast<int>(picture->GetWidth()),
                                       static_cast<int>(picture->GetHeight())};
    }
    const presenter::MapPaint plan = presenter_.paint(client, natural);
    mapPainter_.draw(dc, client, plan, GetSysColorBrush(COLOR_BTNFACE), generated, source.overlay);
    EndPaint(handle(), &paint);
}

void MainWindow::onContextMenu(LPARAM at) {
    const std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer> menu(CreatePopupMenu());
    if (!menu) {
        return;
    }
    const std::vector<presenter::MenuItem> items = presenter_.menu();
    // The submenu being filled, owned by the menu once appended to it.
    HMENU submenu = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].separatorBefore) {
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
        }
        HMENU into = menu.get();
        if (!items[i].submenu.empty()) {
            if (submenu == nullptr || items[i].submenu != items[i - 1].submenu) {
                submenu = CreatePopupMenu();
                const std::wstring title = base::WideFromUtf8(items[i].submenu);
                AppendMenuW(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(submenu),
                            title.c_str());
            }
            into = submenu;
        }
        const std::wstring text = base::WideFromUtf8(items[i].text);
        AppendMenuW(into, MF_STRING | (items[i].checked ? MF_CHECKED : MF_UNCHECKED), i + 1,
                    text.c_str());
    }
    POINT screen{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    // From the keyboard: at the window's top-left corner.
    if (screen.x == -1 && screen.y == -1) {
        screen = {0, 0};
        ClientToScreen(handle(), &screen);
    }
    const auto chosen = static_cast<std::size_t>(
        TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x,
                       screen.y, 0, handle(), nullptr));
    if (chosen >= 1 && chosen <= items.size()) {
        presenter_.onMenu(items[chosen - 1].id, items[chosen - 1].preset);
    }
}

void MainWindow::onMouseMove(LPARAM at) {
    const std::string text = stationMaps_.placeText(PointOf(at));
    if (text == pointerText_) {
        return;
    }
    if (pointerText_.empty()) {
        // Told once when the pointer leaves the window.
        TRACKMOUSEEVENT leave{sizeof(leave), TME_LEAVE, handle(), 0};
        TrackMouseEvent(&leave);
    }
    pointerText_ = text;
    POINT screen{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    ClientToScreen(handle(), &screen);
    pointerTip_->show(text, screen);
}

void MainWindow::onClose() {
    presenter_.shutdown();
    ShowWindow(handle(), SW_HIDE);
    if (closed_) {
        closed_();
    }
}

void MainWindow::setTitle(std::string_view title) {
    const std::wstring wide = base::WideFromUtf8(title);
    SetWindowTextW(handle(), wide.c_str());
}

void MainWindow::showTexts() {
    ShowTemplateTexts(handle(), dialog::mainDialog);
}

// The stored rectangle is the outer one, frame included, in screen coordinates: as the
// platform places a window.
void MainWindow::place(const presenter::ScreenRect& outer) {
    SetWindowPos(handle(), nullptr, outer.left, outer.top, outer.width, outer.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::showWindow() {
    ShowWindow(handle(), SW_SHOWNORMAL);
    UpdateWindow(handle());
}

std::optional<presenter::ScreenRect> MainWindow::restoredPlacement() const {
    const HWND window = handle();
    if (IsIconic(window)) {
        return std::nullopt;
    }
    RECT outer{};
    if (IsZoomed(window)) {
        // The rectangle it returns to, kept in the work area's coordinates.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        GetWindowPlacement(window, &placement);
        outer = placement.rcNormalPosition;
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(monitor);
        if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
            OffsetRect(&outer, monitor.rcWork.left - monitor.rcMonitor.left,
                       monitor.rcWork.top - monitor.rcMonitor.top);
        }
    } else {
        GetWindowRect(window, &outer);
    }
    return presenter::ScreenRect{outer.left, outer.top, outer.right - outer.left,
                                 outer.bottom - outer.top};
}

void MainWindow::repaint() {
    InvalidateRect(handle(), nullptr, FALSE);
}

bool MainWindow::openFile(const std::filesystem::path& file) {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(handle(), L"open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // Values above 32 mean the viewer took the file.
    return result > 32;
}

} // namespace quelvo::win32
