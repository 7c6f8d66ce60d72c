#include "ui/MainWindow.h"

#include "control/TurnToBearing.h"
#include "link/PortTable.h"
#include "model/AngleConversion.h"
#include "model/EquationProfile.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfilePath.h"
#include "profile/TextEncoding.h"
#include "station/StationSettings.h"
#include "text/Texts.h"
#include "ui/AboutBox.h"
#include "ui/DialogTemplate.h"
#include "ui/HelpLauncher.h"
#include "ui/NetworkSettingsDialog.h"
#include "ui/PreciseGoToDialog.h"
#include "ui/ProgramInfo.h"
#include "ui/QtMessageSink.h"
#include "ui/UiLog.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowTitle.h"
#include "ui/common/ToQString.h"
#include "ui/map/MapGeometry.h"
#include "ui/plot/CalibrationPlotWindow.h"
#include "ui/plot/SettingsDialogPlotLink.h"
#include "ui/settings/ApplySettings.h"
#include "ui/station/StationDialog.h"
#include "ui/station/TurnToPlaceDialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>

namespace quelvo::ui {

namespace {

// A reply line is kept with its line ending; the box shows it without.
QString lineForBox(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return ToQString(line);
}

// A box shows the start of a text that is longer than the box, as the platform's edit does.
void showText(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
}

// The map selector's index of a radio button id, or -1.
int mapIndexOfControl(int id) {
    int index = 0;
    for (const auto& control : mainDialogControls) {
        if (control.kind == ControlKind::radioButton) {
            if (control.id == id) {
                return index;
            }
            ++index;
        }
    }
    return -1;
}

// Appended to the window title while network clients are connected.
QString NetworkClientsText(int count) {
    return count > 0 ? QString::fromUtf8(" - rotctl %1 接続中").arg(count) : QString();
}

} // namespace

MainWindow::MainWindow(Profile& profile, QtMessageSink& messages, QWidget* parent)
    : QWidget(parent), profile_(profile), messages_(messages),
      writeWarning_(profile_, windowThread_,
                    [this](std::string_view text, std::string_view detail) {
                        messages_.showWarningWithDetail(text, detail);
                    }),
      timers_(*this, [this](TimerId id) { OnTimer(id); }),
      readerEvents_(windowThread_, {
                                       [this](const std::string& text) {
                                           showText(directionBox_, ToQString(text));
                                       },
                                       [this](const std::string& text) {
                                           vLineText_ = text;
                                           showText(vLineBox_, lineForBox(text));
                                       },
                                       [this](const std::string& text) {
                                           rLineText_ = text;
                                           showText(rLineBox_, lineForBox(text));
                                       },
                                       [this](LinkState linkState) { showLinkState(linkState); },
                                   }),
      link_(profile_, state_, readerEvents_, messages_),
      controller_(state_, link_, timers_, profile_, messages_),
      poll_(state_, link_, timers_, profile_, messages_, *this),
      preciseGoTo_(state_, link_, timers_, profile_, messages_, controller_,
                   [this](std::string_view text) { showText(statusBox_, ToQString(text)); }),
      rotator_(controller_, state_, link_, profile_,
               std::string(programName) + " " + std::string(programVersion),
               [this](const std::string& text) { showText(statusBox_, ToQString(text)); }),
      rotctlServer_(std::make_unique<net::RotctlServer>(
          rotator_, windowThread_, [this](int count) { showNetworkClients(count); })) {
    setObjectName(QStringLiteral("102"));
    setWindowTitle(ToQString(programName));
    setWindowIcon(QIcon(QString::fromUtf8(iconResource)));
    setFont(DialogFont());
    // The paint decides itself whether to erase (eraseBackground).
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(TemplatePixels(mainDialogSize).size());
    buildControls();
    state_.mapIndex = 0;
    messages_.setParentWidget(this);

    // A map drawn in the background replaces the picture shown meanwhile, of another shape.
    connect(&stationMaps_, &StationMaps::mapReady, this, [this] { requestRepaint(true); });
    connect(&stationMaps_, &StationMaps::mapFailed, this, &MainWindow::showGeneratedMapFailure);
    // The place under the pointer on a generated map.
    setMouseTracking(true);
    reconnectTimer_ = new QTimer(this);
    connect(reconnectTimer_, &QTimer::timeout, this, [this] { link_.onReconnectTimer(); });
    heartbeatTimer_ = new QTimer(this);
    connect(heartbeatTimer_, &QTimer::timeout, this, [this] { link_.windowAnswered(); });
}

MainWindow::~MainWindow() {
    OnDestroy();
    messages_.setParentWidget(nullptr);
}

void MainWindow::buildControls() {
    QWidget* previous = nullptr;
    for (const auto& control : mainDialogControls) {
        const QString caption = ToQString(control.caption);
        QWidget* widget = nullptr;
        switch (control.kind) {
        case ControlKind::radioButton: {
            auto* radio = new QRadioButton(caption, this);
            const int index = mapIndexOfControl(control.id);
            if (mapGroup_ == nullptr) {
                mapGroup_ = new QButtonGroup(this);
            }
            mapGroup_->addButton(radio, index);
            mapButtons_.at(static_cast<std::size_t>(index)) = radio;
            widget = radio;
            break;
        }
        case ControlKind::readOnlyEdit: {
            auto* edit = new QLineEdit(this);
            edit->setReadOnly(true);
            edit->setFrame(false);
            widget = edit;
            break;
        }
        default: {
            auto* button = new QPushButton(caption, this);
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, id = control.id] { onButton(id); });
            widget = button;
            break;
        }
        }
        widget->setObjectName(QString::number(control.id));
        // The window does not erase under its controls, so each control fills its own
        // background; a caption drawn again over itself would grow bold.
        widget->setAutoFillBackground(true);
        widget->setGeometry(TemplatePixels(control.rect));
        widget->setAccessibleName(caption.isEmpty() ? ToQString(control.roleName) : caption);
        widget->setAccessibleDescription(ToQString(control.description));
        widget->installEventFilter(this);
        if (previous != nullptr) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    }
    directionBox_ = findChild<QLineEdit*>(QString::number(controlId::direction));
    rLineBox_ = findChild<QLineEdit*>(QString::number(controlId::rLine));
    vLineBox_ = findChild<QLineEdit*>(QString::number(controlId::vLine));
    statusBox_ = findChild<QLineEdit*>(QString::number(controlId::status));
    connect(mapGroup_, &QButtonGroup::idClicked, this, &MainWindow::onMapSelected);
    installEventFilter(this);
}

void MainWindow::onButton(int id) {
    switch (id) {
    case controlId::left:
        controller_.OnLeft();
        break;
    case controlId::stop:
        controller_.OnStop();
        break;
    case controlId::right:
        controller_.OnRight();
        break;
    case controlId::settings:
        OnSettings();
        break;
    case controlId::nudgeLeft:
        controller_.OnNudgeLeft();
        break;
    case controlId::nudgeRight:
        controller_.OnNudgeRight();
        break;
    case controlId::help:
        OnHelpButton();
        break;
    default:
        break;
    }
}

void MainWindow::setDeviceOverride(const std::string& portName,
                                   const std::filesystem::path& device) {
    deviceOverride_.emplace(portName, device);
    link_.setDeviceOverride(portName, device);
}

void MainWindow::start() {
    OnCreate();
    OnInitDialog();
}

void MainWindow::OnCreate() {
    placement_ = ReadPlacement(profile_);
    placementPending_ = true;
    placeWindow();
    state_.motionState = stopped;
}

// The position is the frame's (Qt's move), so the window manager puts the title bar there
// even before it has told the frame's size; the client area is the rest.
void MainWindow::placeWindow() {
    placementFrame_ = frameNow();
    move(placement_.topLeft());
    resize(ClientGeometry(placement_, placementFrame_).size());
}

QMargins MainWindow::frameNow() const {
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

void MainWindow::OnInitDialog() {
    stationMaps_.setSettings(station::ReadStationSettings(profile_));
    setMapSelector(state_.mapIndex);
    showNormal();
    running_ = true;
    poll_.start();
    vLineText_.clear();
    rLineText_.clear();
    state_.mapIndex = profile_.readInt(keys::mapIndex);
    state_.comPortNumber = profile_.readInt(keys::comPort);
    link_.OpenConfiguredPort(state_.comPortNumber);
    if (!running_) {
        // Closed while the failure message waited for the operator.
        return;
    }
    showLinkState(link_.state());
    if (link_.portIsOpen()) {
        controller_.OnStop();
    }
    reconnectTimer_->start(SerialLink::reconnectInterval);
    heartbeatTimer_->start(WindowWatchdog::heartbeatInterval);
    LoadCompensationEquation(state_.equation, profile_);
    state_.currentBearing = 0;
    state_.drawnBearing = 0;
    eraseBackground_ = true;
    setMapSelector(state_.mapIndex == 1 || state_.mapIndex == 2 ? state_.mapIndex : 0);
    poll_.startRequests();
    applyMapCaptions();
    startNetworkServer();
    if (auto* first = findChild<QWidget*>(QString::number(mainDialogControls.front().id))) {
        first->setFocus();
    }
}

void MainWindow::OnDestroy() {
    if (!running_) {
        return;
    }
    running_ = false;
    controller_.OnStop();
    if (!isMinimized()) {
        WritePlacement(profile_, OuterGeometry(normalGeometry(), frameNow()));
    }
    timers_.killTimer(TimerId::poll);
    // The other timers end with the window.
    timers_.killAll();
    reconnectTimer_->stop();
    heartbeatTimer_->stop();
    rotctlServer_->close();
    link_.close();
}

void MainWindow::OnTimer(TimerId id) {
    if (!poll_.OnTimer(id) && !controller_.OnTimer(id)) {
        preciseGoTo_.OnTimer(id);
    }
}

void MainWindow::OnSettings() {
    SettingsWindowHooks hooks;
    hooks.runDialog = [this](SettingsDialog& dialog) {
        FollowSettingsDialog(dialog, calibrationPlot(), [this] { showCalibrationPlot(); });
        return ExecSettingsDialog(dialog);
    };
    hooks.showMapSelection = [this] { setMapSelector(state_.mapIndex); };
    hooks.takeMapSelection = [this] { state_.mapIndex = mapSelectorIndex(); };
    hooks.reopenPort = [this] {
        link_.OpenConfiguredPort(state_.comPortNumber);
        // Another port that opens as the old one did changes no state, only the title.
        showLinkState(link_.state());
    };
    hooks.restartPoll = [this] { poll_.start(); };
    hooks.renewCaptions = [this] { applyMapCaptions(); };
    hooks.repaint = [this] { update(); };
    quelvo::EditSettings(profile_, state_, messages_, hooks, this);
}

void MainWindow::OnHelpButton() {
    OpenHelp(HelpFolder(CurrentExecutablePath()), messages_);
}

void MainWindow::onAbout() {
    AboutBox about(this);
    about.exec();
}

void MainWindow::onNetworkSettings() {
    NetworkSettingsDialog dialog(net::ReadNetworkSettings(profile_), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    net::WriteNetworkSettings(profile_, dialog.settings());
    if (running_) {
        startNetworkServer();
    }
}

void MainWindow::openPreciseGoTo() {
    PreciseGoToDialog dialog({profile_.readInt(keys::precise) != 0}, LoadLearnedMotion(profile_),
                             this);
    if (dialog.exec() == QDialog::Accepted) {
        profile_.writeInt(keys::precise, dialog.values().precise ? 1 : 0);
    }
}

CalibrationPlotWindow& MainWindow::calibrationPlot() {
    if (calibrationPlot_ == nullptr) {
        calibrationPlot_ = new CalibrationPlotWindow(profile_, state_, this);
        calibrationPlot_->showStored();
    }
    return *calibrationPlot_;
}

void MainWindow::showCalibrationPlot() {
    CalibrationPlotWindow& plot = calibrationPlot();
    plot.show();
    plot.raise();
    plot.activateWindow();
}

void MainWindow::startNetworkServer() {
    rotctlServer_->close();
    const net::NetworkSettings settings = net::ReadNetworkSettings(profile_);
    if (settings.enabled && !rotctlServer_->listen(settings)) {
        messages_.showWarningWithDetail(Text(TextId::networkServerFailed),
                                        rotctlServer_->errorText());
    }
}

void MainWindow::openStationDialog() {
    StationDialog dialog(stationMaps_.settings(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const station::StationSettings values = dialog.settings();
    station::WriteStationSettings(profile_, values);
    stationMaps_.setSettings(values);
    applyMapCaptions();
    requestRepaint(true);
}

void MainWindow::openTurnToPlace() {
    const auto& station = stationMaps_.place();
    if (!station) {
        messages_.showWarning(Text(TextId::noStation));
        return;
    }
    TurnToPlaceDialog dialog(station->place, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.chosenBearing()) {
        return;
    }
    showText(statusBox_,
             ToQString(TurnToBearing(*dialog.chosenBearing(), controller_, state_, profile_)));
}

void MainWindow::showGeneratedMapFailure(const QString& message) {
    messages_.showWarningWithDetail(Text(TextId::generatedMapFailed), message.toStdString());
    requestRepaint(true);
}

void MainWindow::showNetworkClients(int count) {
    networkClients_ = count;
    showLinkState(link_.state());
}

void MainWindow::onMapSelected(int index) {
    state_.mapIndex = index;
    eraseBackground_ = true;
    update();
    profile_.writeInt(keys::mapIndex, index);
}

void MainWindow::setMapSelector(int index) {
    mapGroup_->setExclusive(false);
    for (std::size_t i = 0; i < mapButtons_.size(); ++i) {
        mapButtons_[i]->setChecked(static_cast<int>(i) == index);
    }
    mapGroup_->setExclusive(true);
}

int MainWindow::mapSelectorIndex() const {
    return mapGroup_->checkedId();
}

void MainWindow::applyMapCaptions() {
    std::size_t index = 0;
    for (const auto& control : mainDialogControls) {
        if (control.kind != ControlKind::radioButton) {
            continue;
        }
        const std::string text = profile_.readText(keys::mapCaption.at(index));
        const QString caption = ToQString(CutUtf8(text, keys::mapCaptionMaxBytes));
        mapButtons_.at(index)->setText(caption);
        mapButtons_.at(index)->setAccessibleName(caption.isEmpty() ? ToQString(control.roleName)
                                                                   : caption);
        ++index;
    }
}

void MainWindow::showLinkState(LinkState linkState) {
    const std::string portName = PortName(state_.comPortNumber + 1);
    std::optional<std::filesystem::path> device;
    if (deviceOverride_ && deviceOverride_->first == portName) {
        device = deviceOverride_->second;
    } else {
        device = PortDevice(profile_, portName);
    }
    setWindowTitle(WindowTitle(portName, device, linkState) + NetworkClientsText(networkClients_));
}

void MainWindow::requestRepaint(bool eraseBackground) {
    eraseBackground_ = eraseBackground;
    update();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter never ends the window or presses a button.
            return true;
        case Qt::Key_Escape:
            controller_.OnStop();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    OnDestroy();
    event->accept();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QString::fromUtf8(aboutMenuText), this, &MainWindow::onAbout);
    menu.addAction(QString::fromUtf8(networkMenuText), this, &MainWindow::onNetworkSettings);
    menu.addAction(QString::fromUtf8(calibrationPlotMenuText), this,
                   &MainWindow::showCalibrationPlot);
    menu.addAction(QString::fromUtf8(stationMenuText), this, &MainWindow::openStationDialog);
    menu.addAction(QString::fromUtf8(turnToPlaceMenuText), this, &MainWindow::openTurnToPlace);
    menu.addAction(QString::fromUtf8(preciseGoToMenuText), this, &MainWindow::openPreciseGoTo);
    menu.exec(event->globalPos());
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    const QString text = stationMaps_.placeText(event->position().toPoint());
    if (text != pointerText_) {
        pointerText_ = text;
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(event->globalPosition().toPoint(), text, this);
        }
    }
    QWidget::mouseMoveEvent(event);
}

// The second press of a double-click arrives as a double-click, which the window leaves
// alone: a double-click on the map is one click, and the go-to it started is not restarted.
void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const auto bearing =
        clickBearing({point.x(), point.y()}, {state_.drawnMapWidth, state_.drawnMapHeight});
    if (bearing) {
        showText(statusBox_, ToQString(TurnToBearing(*bearing, controller_, state_, profile_)));
    }
    QWidget::mousePressEvent(event);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage* generated = stationMaps_.mapToShow(state_.mapIndex, size());
    const auto drawn =
        mapPainter_.paint(painter, size(), state_.mapIndex, state_.currentBearing.load(), profile_,
                          eraseBackground_, palette().window(), generated);
    if (drawn) {
        state_.drawnMapWidth = drawn->width();
        state_.drawnMapHeight = drawn->height();
        eraseBackground_ = false;
    }
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager tells the frame after the window is shown: the stored outer size
    // holds the frame too.
    if (placementPending_ && frameNow() != placementFrame_) {
        placementPending_ = false;
        placeWindow();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    eraseBackground_ = true;
    update();
}

} // namespace quelvo::ui
