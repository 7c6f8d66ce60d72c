#pragma once
// The main window (dialog 102) on Qt: builds its controls from the template, forwards their
// events, the keys, the clicks, the context menu and the timers to its presenter, implements
// the presenter's view and shell, and paints the map view the presenter plans.

#include "presenter/main/MainWindowParts.h"
#include "presenter/main/MainWindowPresenter.h"
#include "presenter/map/StationMaps.h"
#include "qt/common/QtDispatcher.h"
#include "qt/common/QtTimerService.h"
#include "qt/dialog/QtDialogView.h"
#include "qt/map/MapPainter.h"

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

class QButtonGroup;

namespace quelvo::profile {
class Profile;
} // namespace quelvo::profile

namespace quelvo::qt {

class QtMessageSink;

class MainWindow final : public QWidget, private presenter::MainWindowShell {
    Q_OBJECT

public:
    // The window is built with its controls; nothing is read or opened until start().
    MainWindow(profile::Profile& profile, QtMessageSink& messages, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens portName on device instead of its [Ports] entry; call before start().
    void setDeviceOverride(const std::string& portName, const std::filesystem::path& device);
    void start();
    // The antenna follows body, as its menu entry does; call after start().
    void trackBody(astro::Body body);

    // What the tests look at.
    control::MainState& state() { return presenter_.state(); }
    link::SerialLink& link() { return presenter_.link(); }
    bool isTimerRunning(control::TimerId id) const { return timers_.isRunning(id); }
    bool eraseBackground() const { return presenter_.eraseBackground(); }
    const std::string& vLineText() const { return presenter_.vLineText(); }
    presenter::StationMaps& stationMaps() { return stationMaps_; }
    // What the pointer shows over a generated map; empty elsewhere.
    const QString& pointerText() const { return pointerText_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void placeWindow();
    QMargins frameNow() const;

    // presenter::MainWindowShell
    void setTitle(std::string_view title) override;
    void showTexts() override;
    void place(const presenter::ScreenRect& outer) override;
    void showWindow() override;
    std::optional<presenter::ScreenRect> restoredPlacement() const override;
    void repaint() override;
    bool openFile(const std::filesystem::path& file) override;

    profile::Profile& profile_;
    QtMessageSink& messages_;
    QtDispatcher dispatcher_;
    QtTimerService timers_;
    QtDialogView view_;
    // The presenter with its servers, its maps and the other windows (QtMainWindowDialogs).
    presenter::MainWindowParts parts_;
    presenter::MainWindowPresenter& presenter_;
    presenter::StationMaps& stationMaps_;
    MapPainter mapPainter_;
    QString pointerText_;
    // The stored outer rectangle, placed again once the window manager has told the frame.
    QRect placement_;
    QMargins placementFrame_;
    bool placementPending_ = false;

    QButtonGroup* mapGroup_ = nullptr;
};

} // namespace quelvo::qt
