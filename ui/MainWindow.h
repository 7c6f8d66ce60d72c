#pragma once
// The main window (dialog 102): binds its buttons, map selector and read-only boxes to the
// rotation controller, the polling schedule, the serial link and the map view, keeps its
// placement in the profile, and shows the About box and the help file.

#include "control/ControlPorts.h"
#include "control/MainState.h"
#include "control/PollSchedule.h"
#include "control/PreciseGoTo.h"
#include "control/RotationController.h"
#include "link/ReaderEventsBridge.h"
#include "link/SerialLink.h"
#include "net/ControllerRotator.h"
#include "net/RotctlServer.h"
#include "profile/ProfileWriteWarning.h"
#include "ui/QtDispatcher.h"
#include "ui/QtTimerService.h"
#include "ui/map/MapPainter.h"
#include "ui/station/StationMaps.h"

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QButtonGroup;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace quelvo {

class Profile;

namespace ui {

class CalibrationPlotWindow;
class QtMessageSink;

class MainWindow final : public QWidget, private RepaintSink {
    Q_OBJECT

public:
    // The window is built with its controls; nothing is read or opened until start().
    MainWindow(Profile& profile, QtMessageSink& messages, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens portName on device instead of its [Ports] entry; call before start().
    void setDeviceOverride(const std::string& portName, const std::filesystem::path& device);

    // Creation and initialisation: restores the placement, shows the window, starts the poll,
    // opens the configured port and loads the compensation equation.
    void start();

    // The map selector shows index (0..2); any other value leaves all three buttons unset.
    void setMapSelector(int index);
    // The checked button's index, or -1 when none is checked.
    int mapSelectorIndex() const;
    // Sets the map selector's captions from STR/MAP1..MAP3.
    void applyMapCaptions();

    // What the tests look at.
    MainState& state() { return state_; }
    SerialLink& link() { return link_; }
    bool isTimerRunning(TimerId id) const { return timers_.isRunning(id); }
    bool eraseBackground() const { return eraseBackground_; }
    const std::string& vLineText() const { return vLineText_; }
    const std::string& rLineText() const { return rLineText_; }
    StationMaps& stationMaps() { return stationMaps_; }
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
    void OnCreate();
    void placeWindow();
    QMargins frameNow() const;
    void OnInitDialog();
    void OnDestroy();
    void OnTimer(TimerId id);
    void onButton(int id);
    void OnSettings();
    void OnHelpButton();
    void onAbout();
    void onNetworkSettings();
    void openPreciseGoTo();
    // The calibration plot is made at its first use and lives with the window.
    CalibrationPlotWindow& calibrationPlot();
    void showCalibrationPlot();
    void startNetworkServer();
    void openStationDialog();
    void openTurnToPlace();
    void showGeneratedMapFailure(const QString& message);
    void showNetworkClients(int count);
    void onMapSelected(int index);
    void showLinkState(LinkState linkState);
    void requestRepaint(bool eraseBackground) override;

    Profile& profile_;
    QtMessageSink& messages_;
    QtDispatcher windowThread_{*this};
    // First after the dispatcher it tells through, so that every write of the window's parts
    // is watched.
    ProfileWriteWarning writeWarning_;
    MainState state_;
    bool eraseBackground_ = false;
    std::string vLineText_;
    std::string rLineText_;
    std::optional<std::pair<std::string, std::filesystem::path>> deviceOverride_;
    bool running_ = false;
    // The stored outer rectangle, placed again once the window manager has told the frame.
    QRect placement_;
    QMargins placementFrame_;
    bool placementPending_ = false;

    QtTimerService timers_;
    ReaderEventsBridge readerEvents_;
    // Declared after the bridge: the link stops its reader before the bridge goes.
    SerialLink link_;
    RotationController controller_;
    PollSchedule poll_;
    // Observes the controller from here on; it stops a go-to itself when [Goto] precise is 1.
    PreciseGoTo preciseGoTo_;
    // Network clients drive the same controller as the buttons and the map.
    net::ControllerRotator rotator_;
    // Declared after the rotator: the server ends its thread and drops the commands queued
    // for this thread before the rotator goes.
    std::unique_ptr<net::RotctlServer> rotctlServer_;
    int networkClients_ = 0;
    MapPainter mapPainter_;
    StationMaps stationMaps_;
    QString pointerText_;
    QTimer* reconnectTimer_ = nullptr;
    CalibrationPlotWindow* calibrationPlot_ = nullptr;
    // Tells the link's watchdog that this thread still answers.
    QTimer* heartbeatTimer_ = nullptr;

    QLineEdit* directionBox_ = nullptr;
    QLineEdit* rLineBox_ = nullptr;
    QLineEdit* vLineBox_ = nullptr;
    QLineEdit* statusBox_ = nullptr;
    std::array<QRadioButton*, 3> mapButtons_{};
    QButtonGroup* mapGroup_ = nullptr;
};

} // namespace ui
} // namespace quelvo
