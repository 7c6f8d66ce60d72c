#include "qt/main/MainWindow.h"

#include "dialog/MainTemplate.h"
#include "presenter/main/MainWindowMenu.h"
#include "presenter/main/ProgramInfo.h"
#include "profile/Profile.h"
#include "qt/common/DialogFont.h"
#include "qt/common/DialogUnits.h"
#include "qt/common/ProgramIcon.h"
#include "qt/common/QtMessageSink.h"
#include "qt/common/ToQString.h"
#include "qt/dialog/NewControl.h"
#include "qt/dialog/QtDialogView.h"
#include "qt/main/QtMainWindowDialogs.h"
#include "qt/map/QtDrawnMap.h"
#include "text/Texts.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QUrl>

namespace quelvo::qt {

namespace {

presenter::ScreenRect ToScreenRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect ToQRect(const presenter::ScreenRect& rect) {
    return {rect.left, rect.top, rect.width, rect.height};
}

presenter::FrameMargins ToFrame(const QMargins& margins) {
    return {margins.left(), margins.top(), margins.right(), margins.bottom()};
}

// What a screen reader says of a control, in the program's language.
void ShowNames(QWidget& widget, const dialog::Control& control) {
    widget.setAccessibleName(AccessibleName(control, ToQString(text::Text(control.caption))));
    widget.setAccessibleDescription(ToQString(text::Text(control.description)));
}

} // namespace

MainWindow::MainWindow(profile::Profile& profile, QtMessageSink& messages, QWidget* parent)
    : QWidget(parent), profile_(profile), messages_(messages), dispatcher_(*this),
      timers_(*this, [this](control::TimerId id) { presenter_.onTimer(id); }),
      view_(*this, dialog::mainDialog),
      parts_({profile_, view_, *this, messages_, timers_, dispatcher_, QtDrawnMap::render,
              [this](presenter::StationMaps& maps, presenter::MainWindowPresenter& presenter) {
                  return std::make_unique<QtMainWindowDialogs>(*this, profile_, messages_, maps,
                                                               presenter);
              }}),
      presenter_(parts_.presenter()), stationMaps_(parts_.stationMaps()) {
    setObjectName(QStringLiteral("102"));
    setWindowTitle(ToQString(presenter::programName));
    setWindowIcon(QIcon(QString::fromUtf8(iconResource)));
    setFont(DialogFont());
    // The paint decides itself whether to erase (eraseBackground).
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(DialogRect(dialog::mainDialog.size).size());
    buildControls();
    messages_.setParentWidget(this);
    // The place under the pointer on a generated map.
    setMouseTracking(true);
}

MainWindow::~MainWindow() {
    presenter_.shutdown();
    messages_.setParentWidget(nullptr);
}

void MainWindow::buildControls() {
    QWidget* previous = nullptr;
    for (const auto& control : dialog::mainDialog.controls) {
        QWidget* widget = NewControl(control, *this);
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            if (mapGroup_ == nullptr) {
                mapGroup_ = new QButtonGroup(this);
            }
            const auto slot = std::ranges::find(dialog::mapButtonIds, control.id);
            mapGroup_->addButton(radio, static_cast<int>(slot - dialog::mapButtonIds.begin()));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setFrame(false);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this,
                    [this, id = control.id] { presenter_.onButton(id); });
        }
        // The window does not erase under its controls, so each control fills its own
        // background; a caption drawn again over itself would grow bold.
        widget->setAutoFillBackground(true);
        ShowNames(*widget, control);
        widget->installEventFilter(this);
        if (previous != nullptr) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    }
    connect(mapGroup_, &QButtonGroup::idClicked, this,
            [this](int index) { presenter_.onMapSelected(index); });
    installEventFilter(this);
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

// The position is the frame's (Qt's move), so the window manager puts the title bar there
// even before it has told the frame's size; the client area is the rest.
void MainWindow::placeWindow() {
    placementFrame_ = frameNow();
    move(placement_.topLeft());
    resize(ToQRect(presenter::ClientGeometry(ToScreenRect(placement_), ToFrame(placementFrame_)))
               .size());
}

QMargins MainWindow::frameNow() const {
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

void MainWindow::setTitle(std::string_view title) {
    setWindowTitle(ToQString(title));
}

void MainWindow::showTexts() {
    for (const auto& control : dialog::mainDialog.controls) {
        if (auto* widget =
                findChild<QWidget*>(QString::number(control.id), Qt::FindDirectChildrenOnly)) {
            ShowCaption(*widget, control);
            ShowNames(*widget, control);
        }
    }
}

void MainWindow::place(const presenter::ScreenRect& outer) {
    placement_ = ToQRect(outer);
    placementPending_ = true;
    placeWindow();
}

void MainWindow::showWindow() {
    showNormal();
}

std::optional<presenter::ScreenRect> MainWindow::restoredPlacement() const {
    if (isMinimized()) {
        return std::nullopt;
    }
    return presenter::OuterGeometry(ToScreenRect(normalGeometry()), ToFrame(frameNow()));
}

void MainWindow::repaint() {
    update();
}

bool MainWindow::openFile(const std::filesystem::path& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return presenter_.onKey(presenter::MainWindowPresenter::Key::enter);
        case Qt::Key_Escape:
            return presenter_.onKey(presenter::MainWindowPresenter::Key::escape);
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    presenter_.shutdown();
    event->accept();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QMenu* submenu = nullptr;
    for (const auto& item : presenter_.menu()) {
        if (item.separatorBefore) {
            menu.addSeparator();
        }
        QMenu* into = &menu;
        if (!item.submenu.empty()) {
            if (submenu == nullptr || submenu->title() != ToQString(item.submenu)) {
                submenu = menu.addMenu(ToQString(item.submenu));
            }
            into = submenu;
        }
        QAction* action =
            into->addAction(ToQString(item.text), this, [this, id = item.id, preset = item.preset] {
                presenter_.onMenu(id, preset);
            });
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
    }
    menu.exec(event->globalPos());
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const QString text = ToQString(stationMaps_.placeText({point.x(), point.y()}));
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
    if (event->button() == Qt::LeftButton) {
        const QPoint point = event->position().toPoint();
        presenter_.onClick({point.x(), point.y()});
    }
    QWidget::mousePressEvent(event);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const presenter::MapSource source = presenter_.mapSource({width(), height()});
    const QImage* generated = ImageOf(source.generated);
    const QImage* picture =
        source.generated != nullptr ? generated : mapPainter_.picture(source.pictureFile);
    std::optional<presenter::PixelSize> natural;
    if (picture != nullptr) {
        natural = presenter::PixelSize{picture->width(), picture->height()};
    }
    const presenter::MapPaint plan = presenter_.paint({width(), height()}, natural);
    mapPainter_.draw(painter, size(), plan, palette().window(), generated, source.overlay);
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
    presenter_.onMapAreaChanged();
}

} // namespace quelvo::qt
