// The real main window against the simulated interface unit on a real pseudo-terminal, with
// a real profile in a temporary folder and a map picture in the working directory.

#include "qt/main/MainWindow.h"

#include "dialog/MainTemplate.h"
#include "presenter/main/WindowPlacement.h"
#include "presenter/map/MapGeometry.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "profile/ProfilePath.h"
#include "qt/app/TerminationSignals.h"
#include "qt/common/DialogFont.h"
#include "qt/common/DialogUnits.h"
#include "qt/common/QtMessageSink.h"
#include "qt/common/ToQString.h"
#include "qt/settings/SettingsDialog.h"
#include "sim/SimulatedUnit.h"
#include "tests/qt/main/WindowFolder.h"
#include "tests/support/LanguageInUse.h"
#include "text/Texts.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace quelvo;
using namespace quelvo::qt;
using namespace std::chrono_literals;

namespace {

// Real threads and a real terminal: conditions are awaited with this generous deadline.
constexpr int deadlineMs = 20000;

// The go-to's stop distance, and how far the rotator may still run after the stop is decided:
// a poll period and a watch period of stale reading at the unit's speed, plus its coasting.
constexpr int threshold = 10;
constexpr double unitDegreesPerSecond = 30.0;
constexpr int adPerDegree = 960 / 360; // the unit's AD span over its 360 degrees, rounded down
constexpr int overrunSlack = 40;

// Linear equation bearing = 0.3515625 x AD (AD 256 is 90 degrees), usable range 0..1023,
// polled every 100 ms, the placement 640 x 480 at (100, 50).
constexpr const char* baseProfile = "[Settings]\n"
                                    "com_p=1\n"
                                    "mainleft=100\n"
                                    "maintop=50\n"
                                    "mainright=740\n"
                                    "mainbottom=530\n"
                                    "[Read]\n"
                                    "period=1\n"
                                    "[EQU]\n"
                                    "a0=0\n"
                                    "a1=0.3515625\n"
                                    "[CompenEquation]\n"
                                    "N=0\n"
                                    "[AZ]\n"
                                    "min=0\n"
                                    "max=1023\n"
                                    "[ObjectAD]\n"
                                    "th=10\n";

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsFollowTheTemplate();
    void everyControlHasAnAccessibleName();
    void directionBoxShowsTheLongestTextWhole();
    void startUpStopsAndPollsTheUnit();
    void rightButtonSendsTurnRight();
    void escapeStopsEvenWhenStopped_data();
    void escapeStopsEvenWhenStopped();
    void enterDoesNothing_data();
    void enterDoesNothing();
    void mapClickTurnsTowardTheClickedBearing();
    void mapDoubleClickIsOneClick();
    void captionsComeFromTheProfile();
    void storedMapOutOfRangeChecksMap1();
    void mapSelectorStoresTheMapAndErases();
    void titleFollowsTheLink();
    void withoutAPortNothingIsSent();
    void placementIsTheOuterRectangle();
    void firstStartShowsTheTitleBar();
    void closingStoresThePlacement();
    void closingWhileMinimisedKeepsThePlacement();
    void closingWhileMaximisedStoresTheRestoredRectangle();
    void terminationSignalClosesAsTheWindowDoes();
    void terminationSignalCancelsAnOpenDialog();
    void terminationSignalDuringStartUpEndsIt();
    void contextMenuOffersTheAboutBox();
    void contextMenuTurnsToAPreset();
    void languageFromTheMenuShowsAtOnceAndIsKept();
    void settingsButtonRunsTheSettingsFlow();
    void helpWithoutAHelpFileSaysSo();

private:
    void startWindow(bool withUnit = true);
    // Opens the context menu and chooses entry, in it or in a submenu; returns the submenu's
    // entries, the checked ones marked with a '*'.
    QStringList chooseFromMenu(const QString& entry);
    // With the unit, once the map is drawn and the first reading is in: the map centre.
    presenter::PixelPoint startWindowWithMap();
    std::uint64_t received(char letter) const { return unit_->snapshot().count(letter); }
    template <typename T = QWidget> T* control(int id) const {
        return window_->findChild<T*>(QString::number(id));
    }
    int storedInt(const profile::IntKey& key) const {
        return profile::Profile(profilePath_).readInt(key);
    }
    QRect storedPlacement() const {
        const presenter::ScreenRect stored =
            presenter::ReadPlacement(profile::Profile(profilePath_));
        return {stored.left, stored.top, stored.width, stored.height};
    }

    std::unique_ptr<test::WindowFolder> folder_;
    std::filesystem::path profilePath_;
    std::unique_ptr<profile::Profile> profile_;
    std::unique_ptr<sim::SimulatedUnit> unit_;
    QtMessageSink messages_;
    std::vector<std::string> shown_;
    std::unique_ptr<MainWindow> window_;
};

void MainWindowTest::init() {
    folder_ = std::make_unique<test::WindowFolder>();
    QVERIFY(folder_->isValid());
    profilePath_ = profile::ResolveProfilePath(profile::CurrentExecutablePath());
    QCOMPARE(profilePath_, folder_->profilePath());
    QVERIFY(folder_->writeProfile(baseProfile));
    profile_ = std::make_unique<profile::Profile>(profilePath_);
    // map1.jpg only.
    QVERIFY(folder_->writeMap(QStringLiteral("map1.jpg"), Qt::darkGreen));

    shown_.clear();
    messages_.setRecorder([this](QtMessageSink::Kind, std::string_view text, std::string_view) {
        shown_.emplace_back(text);
    });
}

void MainWindowTest::cleanup() {
    window_.reset();
    unit_.reset();
    profile_.reset();
    folder_.reset();
}

void MainWindowTest::startWindow(bool withUnit) {
    window_ = std::make_unique<MainWindow>(*profile_, messages_);
    if (withUnit) {
        sim::UnitConfig config = folder_->linearUnit(unitDegreesPerSecond);
        config.motor.coast = 100ms;
        unit_ = std::make_unique<sim::SimulatedUnit>(config);
        QVERIFY2(unit_->start(), unit_->errorText().c_str());
        window_->setDeviceOverride("COM2", unit_->linkPath());
    }
    window_->start();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    if (withUnit) {
        // The stop that start-up sends once the port is open.
        QTRY_COMPARE_WITH_TIMEOUT(received('A'), 1U, deadlineMs);
    }
}

void MainWindowTest::controlsFollowTheTemplate() {
    startWindow();
    QCOMPARE(window_->objectName(), QStringLiteral("102"));
    QVERIFY(window_->windowTitle().startsWith(QStringLiteral("Quelvo")));
    QVERIFY(!window_->windowIcon().isNull());
    QCOMPARE(window_->frameGeometry(), QRect(100, 50, 640, 480));
    QVERIFY(window_->testAttribute(Qt::WA_OpaquePaintEvent));

    QWidget* previous = nullptr;
    for (const auto& entry : dialog::mainDialogControls) {
        auto* widget = control(entry.id);
        QVERIFY2(widget != nullptr, qPrintable(QString::number(entry.id)));
        QCOMPARE(widget->geometry(), DialogRect(entry.rect));
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QCOMPARE(button->text(), ToQString(text::Text(entry.caption)));
        } else {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            QVERIFY(edit != nullptr);
            QVERIFY(edit->isReadOnly());
            QVERIFY(!edit->hasFrame());
        }
        if (previous != nullptr) {
            QCOMPARE(previous->nextInFocusChain(), widget);
        }
        previous = widget;
    }
    // The first control has the focus.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), control(1001), deadlineMs);
}

void MainWindowTest::everyControlHasAnAccessibleName() {
    startWindow();
    const std::map<int, QString> expected = {
        {1001, "Stop"}, {1000, "L"},      {1002, "R"},    {1004, "設定"},   {1003, "MAP1"},
        {1007, "MAP2"}, {1008, "MAP3"},   {1006, "方位"}, {1009, "R line"}, {1010, "V line"},
        {1051, "HELP"}, {1052, "status"}, {1005, "ΔL"},   {1011, "ΔR"},
    };
    for (const auto& [id, name] : expected) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(id));
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    }
}

void MainWindowTest::directionBoxShowsTheLongestTextWhole() {
    startWindow(false);
    auto* box = control<QLineEdit>(dialog::mainId::direction);
    const auto templateRect = std::ranges::find(dialog::mainDialogControls,
                                                dialog::mainId::direction, &dialog::Control::id)
                                  ->rect;
    QCOMPARE(box->geometry(), DialogRect(templateRect));
    const QString longest = ToQString(longestDirectionText);
    // A line edit keeps 2 pixels free on either side of its text.
    QVERIFY(QFontMetrics(box->font()).horizontalAdvance(longest) <= box->width() - 4);

    // As drawn: a text that fits is not scrolled, whichever end the cursor is at.
    const auto drawnAtBothEnds = [box](const QString& text) {
        box->setText(text);
        box->setCursorPosition(0);
        const QImage start = box->grab().toImage();
        box->setCursorPosition(static_cast<int>(text.size()));
        return std::pair(start, box->grab().toImage());
    };
    const auto [start, end] = drawnAtBothEnds(longest);
    QCOMPARE(start, end);
    const auto [longerStart, longerEnd] = drawnAtBothEnds(longest + QStringLiteral("0"));
    QVERIFY(longerStart != longerEnd);
}

void MainWindowTest::startUpStopsAndPollsTheUnit() {
    startWindow();
    QTRY_VERIFY_WITH_TIMEOUT(received('C') >= 2, deadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(received('V'), 1U, deadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(received('I'), 1U, deadlineMs);
    // The unit starts at 180 degrees: AD 510, which the linear equation reads as 179.
    QTRY_VERIFY_WITH_TIMEOUT(control<QLineEdit>(1006)->text().startsWith("direction=179 (AD="),
                             deadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(control<QLineEdit>(1010)->text(), QStringLiteral("V1.00"),
                              deadlineMs);
    QCOMPARE(window_->vLineText(), std::string("V1.00\n"));
    QTRY_COMPARE_WITH_TIMEOUT(control<QLineEdit>(1009)->text(), QStringLiteral("R stop"),
                              deadlineMs);
    QVERIFY(shown_.empty());
}

void MainWindowTest::rightButtonSendsTurnRight() {
    startWindow();
    QTest::mouseClick(control(1002), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(received('R'), 1U, deadlineMs);
    QCOMPARE(window_->state().motionState, int(control::turningRight));
    QVERIFY(window_->isTimerRunning(control::TimerId::stall));
}

void MainWindowTest::escapeStopsEvenWhenStopped_data() {
    QTest::addColumn<int>("focus");
    QTest::newRow("Stop button") << 1001;
    QTest::newRow("direction box") << 1006;
    QTest::newRow("map selector") << 1007;
}

void MainWindowTest::escapeStopsEvenWhenStopped() {
    QFETCH(int, focus);
    startWindow();
    control(focus)->setFocus();
    QTest::keyClick(control(focus), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(received('A'), 2U, deadlineMs);
    QVERIFY(window_->isVisible());
}

void MainWindowTest::enterDoesNothing_data() {
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Return on R") << 1002 << int(Qt::Key_Return);
    QTest::newRow("Enter on R") << 1002 << int(Qt::Key_Enter);
    QTest::newRow("Return on Stop") << 1001 << int(Qt::Key_Return);
    QTest::newRow("Return on status box") << 1052 << int(Qt::Key_Return);
}

void MainWindowTest::enterDoesNothing() {
    QFETCH(int, focus);
    QFETCH(int, key);
    startWindow();
    control(focus)->setFocus();
    QTest::keyClick(control(focus), static_cast<Qt::Key>(key));
    // Escape as a marker: once its stop has arrived, anything Enter sent would have too.
    QTest::keyClick(control(focus), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(received('A'), 2U, deadlineMs);
    QCOMPARE(received('R'), 0U);
    QCOMPARE(received('L'), 0U);
    QVERIFY(window_->isVisible());
}

presenter::PixelPoint MainWindowTest::startWindowWithMap() {
    startWindow();
    [this] { QTRY_VERIFY_WITH_TIMEOUT(window_->state().drawnMapWidth > 0, deadlineMs); }();
    // The unit stands at 180 degrees, AD 510; the go-to picks its way from the reading.
    [this] { QTRY_VERIFY_WITH_TIMEOUT(window_->state().currentAd > 500, deadlineMs); }();
    return presenter::MapCentre({window_->state().drawnMapWidth, window_->state().drawnMapHeight});
}

void MainWindowTest::mapClickTurnsTowardTheClickedBearing() {
    const presenter::PixelPoint centre = startWindowWithMap();
    // Straight right of the centre: 90 degrees, which the equation puts at AD 256 only.
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(centre.x + 100, centre.y));
    QCOMPARE(control<QLineEdit>(1052)->text(), QString::fromUtf8("角度:90 AD:256"));
    QCOMPARE(window_->state().targetAd, 256);

    // A left turn, watched as the AD value falls.
    QTRY_COMPARE_WITH_TIMEOUT(received('L'), 1U, deadlineMs);
    QVERIFY(window_->isTimerRunning(control::TimerId::fallingWatch));
    QTRY_VERIFY_WITH_TIMEOUT(!window_->isTimerRunning(control::TimerId::fallingWatch), deadlineMs);
    QCOMPARE(window_->state().motionState, int(control::stopped));
    // The watch's stop, after the one of start-up.
    QTRY_COMPARE_WITH_TIMEOUT(received('A'), 2U, deadlineMs);
    QCOMPARE(received('R'), 0U);
    QTRY_VERIFY_WITH_TIMEOUT(!unit_->snapshot().turning, deadlineMs);

    const int finalAd = unit_->snapshot().ad;
    QVERIFY2(finalAd < 256 + threshold && finalAd > 256 - threshold - overrunSlack,
             qPrintable(QString::number(finalAd)));
    // The needle followed the rotator: its last repaint is near 90 degrees.
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(window_->state().drawnBearing - 90) <=
                                 (threshold + overrunSlack) / adPerDegree,
                             deadlineMs);
}

void MainWindowTest::mapDoubleClickIsOneClick() {
    const presenter::PixelPoint centre = startWindowWithMap();
    // Through the window system, which turns the second press into a double-click.
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {},
                       QPoint(centre.x + 100, centre.y));
    QCOMPARE(window_->state().targetAd, 256);
    QVERIFY(window_->isTimerRunning(control::TimerId::fallingWatch));
    // Escape as a marker: once its stop has arrived, a second turn command would have too.
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(received('A'), 2U, deadlineMs);
    QCOMPARE(received('L'), 1U);
}

void MainWindowTest::captionsComeFromTheProfile() {
    profile_->WriteProfileString("STR", "MAP1", "");
    profile_->WriteProfileString("STR", "MAP3", "地図");
    startWindow();
    QCOMPARE(control<QRadioButton>(1003)->text(), QString());
    // A button without a caption is still named for a screen reader.
    QCOMPARE(control<QRadioButton>(1003)->accessibleName(), QStringLiteral("MAP1"));
    QCOMPARE(control<QRadioButton>(1007)->text(), QStringLiteral("MAP2"));
    QCOMPARE(control<QRadioButton>(1008)->text(), QString::fromUtf8("地図"));
    QCOMPARE(control<QRadioButton>(1008)->accessibleName(), QString::fromUtf8("地図"));
}

void MainWindowTest::storedMapOutOfRangeChecksMap1() {
    profile_->WriteProfileInt("Settings", "map", 5);
    startWindow();
    QVERIFY(control<QRadioButton>(1003)->isChecked());
    QCOMPARE(window_->state().mapIndex, 5);
    // Drawn as map 1.
    QTRY_VERIFY_WITH_TIMEOUT(window_->state().drawnMapWidth > 0, deadlineMs);
}

void MainWindowTest::mapSelectorStoresTheMapAndErases() {
    startWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!window_->eraseBackground(), deadlineMs);
    const int drawnWidth = window_->state().drawnMapWidth;
    QTest::mouseClick(control(1008), Qt::LeftButton);
    QVERIFY(control<QRadioButton>(1008)->isChecked());
    QCOMPARE(window_->state().mapIndex, 2);
    QVERIFY(window_->eraseBackground());
    QCOMPARE(storedInt(profile::keys::mapIndex), 2);
    // map3.jpg is missing: the erase stays requested and the last drawn size is kept.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QVERIFY(window_->eraseBackground());
    QCOMPARE(window_->state().drawnMapWidth, drawnWidth);
    QTest::mouseClick(control(1003), Qt::LeftButton);
    QCOMPARE(storedInt(profile::keys::mapIndex), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->eraseBackground(), deadlineMs);
}

void MainWindowTest::titleFollowsTheLink() {
    startWindow();
    const QString device = QString::fromStdString(unit_->linkPath().string());
    QTRY_COMPARE_WITH_TIMEOUT(window_->windowTitle(),
                              QStringLiteral("Quelvo - COM2 (%1) open").arg(device), deadlineMs);
    unit_->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(window_->windowTitle(),
                              QStringLiteral("Quelvo - COM2 (%1) reconnecting").arg(device),
                              deadlineMs);
    QVERIFY(unit_->reappear());
    QTRY_COMPARE_WITH_TIMEOUT(window_->windowTitle(),
                              QStringLiteral("Quelvo - COM2 (%1) open").arg(device), deadlineMs);
    // The reopened link stops the rotator first; the new terminal counts afresh.
    QTRY_VERIFY_WITH_TIMEOUT(received('A') >= 1, deadlineMs);
    window_->close();
    QTRY_COMPARE_WITH_TIMEOUT(window_->windowTitle(),
                              QStringLiteral("Quelvo - COM2 (%1) closed").arg(device), deadlineMs);
}

void MainWindowTest::withoutAPortNothingIsSent() {
    startWindow(false);
    QCOMPARE(shown_, std::vector<std::string>{"COMポートが開けませんでした"});
    QTRY_COMPARE_WITH_TIMEOUT(window_->windowTitle(), QStringLiteral("Quelvo - COM2 closed"),
                              deadlineMs);
    QTest::mouseClick(control(1002), Qt::LeftButton);
    QCOMPARE(window_->state().motionState, int(control::stopped));
    QVERIFY(!window_->isTimerRunning(control::TimerId::stall));
    window_->close();
    QCOMPARE(storedInt(profile::keys::mainRight), 740);
}

void MainWindowTest::placementIsTheOuterRectangle() {
    startWindow();
    const QRect outer = window_->frameGeometry();
    // The offscreen platform draws a frame, so the outer and client rectangles differ.
    QVERIFY(outer != window_->geometry());
    QCOMPARE(outer, QRect(100, 50, 640, 480));
    QVERIFY(outer.contains(window_->geometry()));
    // Closed where it opened: the stored rectangle comes back unchanged.
    window_->close();
    QCOMPARE(storedPlacement(), QRect(100, 50, 640, 480));
    QCOMPARE(storedInt(profile::keys::mainRight), 740);
    QCOMPARE(storedInt(profile::keys::mainBottom), 530);
}

void MainWindowTest::firstStartShowsTheTitleBar() {
    std::ofstream(profilePath_, std::ios::trunc) << "[Settings]\ncom_p=1\n";
    startWindow(false);
    QCOMPARE(window_->frameGeometry(), QRect(0, 0, 640, 480));
    // The frame above the client area lies on the screen.
    QVERIFY(window_->geometry().top() > 0);
    QVERIFY(window_->screen()->geometry().contains(window_->frameGeometry().topLeft()));
}

void MainWindowTest::closingStoresThePlacement() {
    startWindow();
    window_->setGeometry(120, 60, 500, 400);
    const QRect outer = window_->frameGeometry();
    window_->close();
    QTRY_COMPARE_WITH_TIMEOUT(received('A'), 2U, deadlineMs);
    QCOMPARE(storedPlacement(), outer);
    QCOMPARE(storedInt(profile::keys::mainLeft), outer.left());
    QCOMPARE(storedInt(profile::keys::mainBottom), outer.bottom() + 1);
    QVERIFY(!window_->isTimerRunning(control::TimerId::poll));
    QVERIFY(!window_->link().portIsOpen());
}

void MainWindowTest::closingWhileMinimisedKeepsThePlacement() {
    startWindow();
    window_->setGeometry(120, 60, 500, 400);
    window_->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(window_->isMinimized(), deadlineMs);
    window_->close();
    QTRY_COMPARE_WITH_TIMEOUT(received('A'), 2U, deadlineMs);
    QCOMPARE(storedInt(profile::keys::mainLeft), 100);
    QCOMPARE(storedInt(profile::keys::mainTop), 50);
    QCOMPARE(storedInt(profile::keys::mainRight), 740);
    QCOMPARE(storedInt(profile::keys::mainBottom), 530);
}

void MainWindowTest::closingWhileMaximisedStoresTheRestoredRectangle() {
    startWindow();
    window_->setGeometry(120, 60, 500, 400);
    const QRect outer = window_->frameGeometry();
    window_->showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(window_->isMaximized(), deadlineMs);
    window_->close();
    QCOMPARE(storedPlacement(), outer);
}

void MainWindowTest::terminationSignalClosesAsTheWindowDoes() {
    startWindow();
    TerminationSignals termination;
    QVERIFY(termination.isActive());
    connect(&termination, &TerminationSignals::terminationRequested, window_.get(),
            [this] { CloseProgramWindow(*window_); });
    window_->setGeometry(130, 70, 500, 400);
    const QRect outer = window_->frameGeometry();
    QCOMPARE(std::raise(SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->isVisible(), deadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(received('A'), 2U, deadlineMs);
    QCOMPARE(storedPlacement(), outer);
}

void MainWindowTest::terminationSignalCancelsAnOpenDialog() {
    startWindow();
    TerminationSignals termination;
    connect(&termination, &TerminationSignals::terminationRequested, window_.get(),
            [this] { CloseProgramWindow(*window_); });
    window_->setGeometry(130, 70, 500, 400);
    const QRect outer = window_->frameGeometry();
    bool sawDialog = false;
    QTimer::singleShot(0, this, [&] {
        sawDialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget()) != nullptr;
        std::raise(SIGTERM);
    });
    QTest::mouseClick(control(1004), Qt::LeftButton);
    QVERIFY(sawDialog);
    QVERIFY(!window_->isVisible());
    // Cancelled: nothing of the dialog is stored; the window's placement is.
    QCOMPARE(profile::Profile(profilePath_).GetProfileInt("Inst", "time", -1), -1);
    QCOMPARE(storedPlacement(), outer);
    QTRY_COMPARE_WITH_TIMEOUT(received('A'), 2U, deadlineMs);
}

void MainWindowTest::terminationSignalDuringStartUpEndsIt() {
    // No port: start-up shows its message box, and the signal comes while it waits.
    TerminationSignals termination;
    window_ = std::make_unique<MainWindow>(*profile_, messages_);
    connect(&termination, &TerminationSignals::terminationRequested, window_.get(),
            [this] { CloseProgramWindow(*window_); });
    messages_.setRecorder([this](QtMessageSink::Kind, std::string_view text, std::string_view) {
        shown_.emplace_back(text);
        std::raise(SIGINT);
        QTRY_VERIFY_WITH_TIMEOUT(!window_->isVisible(), deadlineMs);
    });
    window_->start();
    QCOMPARE(shown_, std::vector<std::string>{"COMポートが開けませんでした"});
    QVERIFY(!window_->isVisible());
    QVERIFY(!window_->isTimerRunning(control::TimerId::poll));
    QVERIFY(!window_->isTimerRunning(control::TimerId::versionRequest));
    QCOMPARE(storedInt(profile::keys::mainLeft), 100);
}

void MainWindowTest::contextMenuOffersTheAboutBox() {
    startWindow();
    QStringList items;
    QString aboutTitle;
    // The menu and the box are modal: look at them from inside their loops, then close them.
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        for (const auto* action : menu->actions()) {
            items << action->text();
        }
        QTimer::singleShot(0, this, [&] {
            if (auto* box = QApplication::activeModalWidget()) {
                aboutTitle = box->windowTitle();
                box->close();
            }
        });
        menu->actions().constFirst()->trigger();
        menu->close();
    });
    const QPoint inside(300, 300);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, window_->mapToGlobal(inside));
    QApplication::sendEvent(window_.get(), &event);
    QCOMPARE(items,
             (QStringList{
                 QString::fromUtf8("バージョン情報 Quelvo(&A)..."),
                 QString::fromUtf8("ネットワーク制御 (rotctld)(&N)..."),
                 QString::fromUtf8("Web リモートの設定(&W)..."),
                 QString::fromUtf8("ローテーターの設定(&O)..."),
                 QString::fromUtf8("校正グラフ(&G)"), QString::fromUtf8("局の位置と地図(&S)..."),
                 QString::fromUtf8("指定地点へ回す(&T)..."), QString::fromUtf8("精密停止(&P)..."),
                 QString(), QString::fromUtf8("パーク方位へ回す(&K)"),
                 QString::fromUtf8("プリセットとパーク(&R)..."), QString(),
                 QString::fromUtf8("太陽を追尾(&U)"), QString::fromUtf8("月を追尾(&M)"), QString(),
                 QString::fromUtf8("Language / 言語(&L)")}));
    QTRY_COMPARE_WITH_TIMEOUT(aboutTitle, QString::fromUtf8("バージョン情報 Quelvo"), deadlineMs);
}

void MainWindowTest::contextMenuTurnsToAPreset() {
    QVERIFY(profile_->WriteProfileString("Presets", "name2", "EU"));
    QVERIFY(profile_->WriteProfileString("Presets", "place2", "315"));
    startWindow();
    QStringList items;
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        for (auto* action : menu->actions()) {
            items << action->text();
            if (action->text() == QStringLiteral("&2 EU")) {
                action->trigger();
            }
        }
        menu->close();
    });
    const QPoint inside(300, 300);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, window_->mapToGlobal(inside));
    QApplication::sendEvent(window_.get(), &event);
    QVERIFY2(items.contains(QStringLiteral("&2 EU")), qPrintable(items.join(QLatin1Char('|'))));
    // Below the park entry, above the presets dialog.
    QCOMPARE(items.indexOf(QStringLiteral("&2 EU")),
             items.indexOf(QString::fromUtf8("パーク方位へ回す(&K)")) + 1);
    // 315 degrees is AD 896 on the linear equation.
    QTRY_COMPARE_WITH_TIMEOUT(control<QLineEdit>(dialog::mainId::status)->text(),
                              QString::fromUtf8("角度:315 AD:896"), deadlineMs);
}

void MainWindowTest::languageFromTheMenuShowsAtOnceAndIsKept() {
    const test::LanguageInUse restored(text::Language::japanese);
    startWindow();
    QCOMPARE(control<QPushButton>(dialog::mainId::settings)->text(), QString::fromUtf8("設定"));
    chooseFromMenu(QString::fromUtf8("校正グラフ(&G)"));
    const auto plotShown = [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->objectName() == QStringLiteral("calibrationPlot")) {
                return top;
            }
        }
        return static_cast<QWidget*>(nullptr);
    };
    QVERIFY(plotShown() != nullptr);
    QCOMPARE(chooseFromMenu(QStringLiteral("English(&E)")),
             (QStringList{QString::fromUtf8("日本語(&J)*"), QStringLiteral("English(&E)")}));

    // The open window's captions and names change at once, and the plot on the screen is made
    // again in English; the profile keeps the choice.
    QCOMPARE(control<QPushButton>(dialog::mainId::settings)->text(),
             ToQString(text::Text(text::TextId::captionSettings, text::Language::english)));
    QCOMPARE(control(dialog::mainId::direction)->accessibleName(),
             ToQString(text::Text(text::TextId::nameDirection, text::Language::english)));
    QVERIFY(plotShown() != nullptr);
    QCOMPARE(plotShown()->windowTitle(),
             ToQString(text::Text(text::TextId::plotTitle, text::Language::english)));
    QCOMPARE(profile::Profile(profilePath_).readText(profile::keys::uiLanguage), "en");
}

QStringList MainWindowTest::chooseFromMenu(const QString& entry) {
    QStringList submenuItems;
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* chosen = nullptr;
        for (auto* action : menu->actions()) {
            if (action->text() == entry) {
                chosen = action;
            }
            if (action->menu() == nullptr) {
                continue;
            }
            for (auto* inner : action->menu()->actions()) {
                submenuItems << inner->text() + (inner->isChecked() ? QStringLiteral("*") : "");
                if (inner->text() == entry) {
                    chosen = inner;
                }
            }
        }
        QVERIFY(chosen != nullptr);
        menu->close();
        chosen->trigger();
    });
    const QPoint inside(300, 300);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, window_->mapToGlobal(inside));
    QApplication::sendEvent(window_.get(), &event);
    return submenuItems;
}

void MainWindowTest::settingsButtonRunsTheSettingsFlow() {
    startWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!window_->eraseBackground(), deadlineMs);
    bool sawDialog = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
        sawDialog = dialog != nullptr;
        if (dialog != nullptr) {
            dialog->OnOkClicked();
        }
    });
    QTest::mouseClick(control(1004), Qt::LeftButton);
    QVERIFY(sawDialog);
    // Accepted: every value is stored, those the profile lacked with the dialog's defaults.
    QCOMPARE(profile::Profile(profilePath_).GetProfileInt("Inst", "time", -1), 3);
    QVERIFY(window_->isTimerRunning(control::TimerId::poll));
    QCOMPARE(control<QRadioButton>(1007)->text(), QStringLiteral("MAP2"));
    // The port index is unchanged, so the port stays open and is not reopened.
    QVERIFY(window_->link().portIsOpen());
    QCOMPARE(received('A'), 1U);
    // The window is repainted erasing its background, as accepted settings promise: the
    // erase is asked for, and the next paint does it.
    QVERIFY(window_->eraseBackground());
    QTRY_VERIFY_WITH_TIMEOUT(!window_->eraseBackground(), deadlineMs);
}

void MainWindowTest::helpWithoutAHelpFileSaysSo() {
    // Nothing named Quelvo.chm or quelvo-help.html lies beside the test program.
    startWindow();
    QTest::mouseClick(control(1051), Qt::LeftButton);
    QCOMPARE(shown_, std::vector<std::string>{"HELPファイルの起動に失敗しました"});
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
