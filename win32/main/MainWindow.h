#pragma once
// The main window (dialog 102) on Win32: a modeless dialog built from the template, which
// forwards its buttons, the map selector, the keys, the clicks, the context menu and the
// timers to its presenter, implements the presenter's view and shell, and paints the map view
// the presenter plans. Everything here runs on the window's thread.

#include "presenter/main/MainWindowParts.h"
#include "presenter/main/MainWindowPresenter.h"
#include "presenter/map/StationMaps.h"
#include "win32/common/Win32Dispatcher.h"
#include "win32/common/Win32MessageSink.h"
#include "win32/common/Win32TimerService.h"
#include "win32/dialog/TemplateDialog.h"
#include "win32/dialog/Win32DialogView.h"
#include "win32/main/PointerTip.h"
#include "win32/map/GdiMapPainter.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <windows.h>

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::win32 {

class MainWindow final : private presenter::MainWindowShell {
public:
    // The other windows, made once the window and its presenter exist.
    using MakeDialogs = std::function<std::unique_ptr<presenter::MainWindowDialogs>(
        HWND window, presenter::StationMaps& stationMaps,
        presenter::MainWindowPresenter& presenter)>;

    // The window is made hidden with its controls; nothing is read or opened until start().
    // closed runs once the operator has closed the window and the presenter has shut down.
    MainWindow(profile::Profile& profile, Win32MessageSink& messages,
               const MakeDialogs& makeDialogs, std::function<void()> closed = {});
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Opens portName on device instead of its [Ports] entry; call before start().
    void setDeviceOverride(const std::string& portName, const std::filesystem::path& device);
    void start();
    // The antenna follows body, as its menu entry does; call after start().
    void trackBody(astro::Body body);

    // The thread's message loop hands every message here first; true when it was the
    // window's key or dialog navigation, which the loop must not dispatch again.
    bool preTranslate(MSG& message);

    HWND handle() const { return form_->handle(); }

    // What the tests look at.
    control::MainState& state() { return presenter_.state(); }
    presenter::StationMaps& stationMaps() { return stationMaps_; }
    bool isTimerRunning(control::TimerId id) const { return timers_.isRunning(id); }
    bool eraseBackground() const { return presenter_.eraseBackground(); }
    // What the pointer shows over a generated map; empty elsewhere.
    const std::string& pointerText() const { return pointerText_; }

private:
    std::optional<INT_PTR> onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool onCommand(int id, int notification);
    void onPaint();
    void onContextMenu(LPARAM at);
    void onMouseMove(LPARAM at);
    void onClose();
    presenter::PixelSize clientSize() const;

    // presenter::MainWindowShell
    void setTitle(std::string_view title) override;
    void showTexts() override;
    void place(const presenter::ScreenRect& outer) override;
    void showWindow() override;
    std::optional<presenter::ScreenRect> restoredPlacement() const override;
    void repaint() override;
    bool openFile(const std::filesystem::path& file) override;

    profile::Profile& profile_;
    Win32MessageSink& messages_;
    std::function<void()> closed_;
    Win32Dispatcher dispatcher_;
    Win32TimerService timers_;
    // Messages reach the presenter only once it exists.
    bool ready_ = false;
    std::unique_ptr<TemplateForm> form_;
    std::unique_ptr<Win32DialogView> view_;
    // The presenter with its servers, its maps and the other windows (makeDialogs).
    presenter::MainWindowParts parts_;
    presenter::MainWindowPresenter& presenter_;
    presenter::StationMaps& stationMaps_;
    GdiMapPainter mapPainter_;
    std::unique_ptr<PointerTip> pointerTip_;
    std::string pointerText_;
};

} // namespace quelvo::win32
