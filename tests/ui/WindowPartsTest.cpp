// The main window's parts without the window: placement, title, help, timers, the reader
// bridge and the About box.

#include "link/ReaderEventsBridge.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "ui/AboutBox.h"
#include "ui/DialogTemplate.h"
#include "ui/HelpLauncher.h"
#include "ui/ProgramInfo.h"
#include "ui/QtDispatcher.h"
#include "ui/QtTimerService.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowTitle.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace quelvo;
using namespace quelvo::ui;
using namespace std::chrono_literals;

namespace {

struct RecordingMessages final : MessageSink {
    std::vector<std::string> texts;
    void showWarning(std::string_view text) override { texts.emplace_back(text); }
};

void touch(const std::filesystem::path& file) {
    std::ofstream(file) << "x";
}

} // namespace

class WindowPartsTest : public QObject {
    Q_OBJECT

private slots:
    void placementIsCheckedKeyByKey_data();
    void placementIsCheckedKeyByKey();
    void placementIsWrittenAsEdges();
    void placementHoldsTheFrame_data();
    void placementHoldsTheFrame();
    void placementSmallerThanItsFrameKeepsAPixel();
    void titleShowsPortDeviceAndState_data();
    void titleShowsPortDeviceAndState();
    void helpPrefersCompiledHelpThenManual_data();
    void helpPrefersCompiledHelpThenManual();
    void helpOfAnInstalledProgramIsInItsDataFolder_data();
    void helpOfAnInstalledProgramIsInItsDataFolder();
    void controlsSitAtTheirTemplatePixels_data();
    void controlsSitAtTheirTemplatePixels();
    void controlsEndAboveTheMap();
    void timerRestartsWithItsNewInterval();
    void timerBelowTheMinimumStillPauses();
    void readerEventsArriveOnTheWindowThread();
    void readerEventsForAGoneWindowAreDropped();
    void aboutBoxShowsNameAndVersion();
};

void WindowPartsTest::placementIsCheckedKeyByKey_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("none stored") << "" << QRect(0, 0, 640, 480);
    QTest::newRow("in range") << "mainleft=10\nmaintop=20\nmainright=810\nmainbottom=620"
                              << QRect(10, 20, 800, 600);
    QTest::newRow("right 5000") << "mainleft=10\nmainright=5000" << QRect(10, 0, 630, 480);
    QTest::newRow("left -20") << "mainleft=-20\nmainright=300" << QRect(0, 0, 300, 480);
    QTest::newRow("3999 and 4000") << "maintop=3999\nmainbottom=4000" << QRect(0, 3999, 640, 480);
    QTest::newRow("right left of left") << "mainleft=700\nmainright=600" << QRect(700, 0, 640, 480);
    QTest::newRow("bottom above top") << "maintop=300\nmainbottom=300" << QRect(0, 300, 640, 480);
}

void WindowPartsTest::placementIsCheckedKeyByKey() {
    QFETCH(QString, stored);
    QFETCH(QRect, expected);
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath(QStringLiteral("q.ini")).toStdString();
    std::ofstream(file) << "[Settings]\n" << stored.toStdString() << "\n";
    QCOMPARE(ReadPlacement(Profile(file)), expected);
}

void WindowPartsTest::placementIsWrittenAsEdges() {
    QTemporaryDir dir;
    Profile profile(dir.filePath(QStringLiteral("q.ini")).toStdString());
    WritePlacement(profile, QRect(120, 60, 500, 400));
    QCOMPARE(profile.readInt(keys::mainLeft), 120);
    QCOMPARE(profile.readInt(keys::mainTop), 60);
    QCOMPARE(profile.readInt(keys::mainRight), 620);
    QCOMPARE(profile.readInt(keys::mainBottom), 460);
    QCOMPARE(ReadPlacement(profile), QRect(120, 60, 500, 400));
}

void WindowPartsTest::placementHoldsTheFrame_data() {
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("client");
    // The first start's default: the title bar at the screen's top edge, the client below it.
    QTest::newRow("first start, title bar 30")
        << QRect(0, 0, 640, 480) << QMargins(4, 30, 4, 4) << QRect(4, 30, 632, 446);
    QTest::newRow("frame of a Windows machine")
        << QRect(100, 50, 640, 480) << QMargins(8, 31, 8, 8) << QRect(108, 81, 624, 441);
    QTest::newRow("no frame") << QRect(100, 50, 640, 480) << QMargins() << QRect(100, 50, 640, 480);
    QTest::newRow("uneven frame") << QRect(10, 20, 300, 200) << QMargins(1, 2, 3, 4)
                                  << QRect(11, 22, 296, 194);
}

void WindowPartsTest::placementHoldsTheFrame() {
    QFETCH(QRect, outer);
    QFETCH(QMargins, frame);
    QFETCH(QRect, client);
    QCOMPARE(ClientGeometry(outer, frame), client);
    QCOMPARE(OuterGeometry(client, frame), outer);
}

void WindowPartsTest::titleShowsPortDeviceAndState_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("expected");
    QTest::newRow("open") << "/dev/pts/3" << int(LinkState::open)
                          << "Quelvo - COM2 (/dev/pts/3) open";
    QTest::newRow("closed") << "/dev/ttyUSB0" << int(LinkState::closed)
                            << "Quelvo - COM2 (/dev/ttyUSB0) closed";
    QTest::newRow("hung up") << "/dev/pts/3" << int(LinkState::disconnected)
                             << "Quelvo - COM2 (/dev/pts/3) reconnecting";
    QTest::newRow("no device") << "" << int(LinkState::closed) << "Quelvo - COM2 closed";
}

void WindowPartsTest::placementSmallerThanItsFrameKeepsAPixel() {
    QCOMPARE(ClientGeometry(QRect(5, 5, 10, 20), QMargins(8, 31, 8, 8)), QRect(13, 36, 1, 1));
}

void WindowPartsTest::titleShowsPortDeviceAndState() {
    QFETCH(QString, device);
    QFETCH(int, state);
    QFETCH(QString, expected);
    std::optional<std::filesystem::path> path;
    if (!device.isEmpty()) {
        path = device.toStdString();
    }
    QCOMPARE(WindowTitle("COM2", path, static_cast<LinkState>(state)), expected);
}

void WindowPartsTest::helpPrefersCompiledHelpThenManual_data() {
    QTest::addColumn<bool>("compiled");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("viewerTakesIt");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("message");
    QTest::newRow("both") << true << true << true << "Quelvo.chm" << false;
    QTest::newRow("manual only") << false << true << true << "quelvo-help.html" << false;
    QTest::newRow("neither") << false << false << true << "" << true;
    QTest::newRow("no viewer") << false << true << false << "quelvo-help.html" << true;
}

void WindowPartsTest::helpPrefersCompiledHelpThenManual() {
    QFETCH(bool, compiled);
    QFETCH(bool, manual);
    QFETCH(bool, viewerTakesIt);
    QFETCH(QString, opened);
    QFETCH(bool, message);
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    if (compiled) {
        touch(folder / compiledHelpFileName);
    }
    if (manual) {
        touch(folder / htmlHelpFileName);
    }
    RecordingMessages messages;
    QString openedName;
    OpenHelp(folder, messages, [&](const QUrl& url) {
        openedName = QFileInfo(url.toLocalFile()).fileName();
        return viewerTakesIt;
    });
    QCOMPARE(openedName, opened);
    QCOMPARE(messages.texts.size(), message ? 1U : 0U);
    if (message) {
        QCOMPARE(messages.texts.front(), std::string(helpFailedMessage));
    }
}

void WindowPartsTest::helpOfAnInstalledProgramIsInItsDataFolder_data() {
    QTest::addColumn<bool>("besideExecutable");
    QTest::addColumn<bool>("installedData");
    QTest::addColumn<QString>("folder");
    QTest::newRow("build folder") << true << false << "bin";
    QTest::newRow("installed") << false << true << "share/quelvo";
    QTest::newRow("help beside an installed program wins") << true << true << "bin";
    QTest::newRow("neither: fails beside the program") << false << false << "bin";
}

void WindowPartsTest::helpOfAnInstalledProgramIsInItsDataFolder() {
    QFETCH(bool, besideExecutable);
    QFETCH(bool, installedData);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const std::filesystem::path prefix = dir.path().toStdString();
    std::filesystem::create_directories(prefix / "bin");
    if (besideExecutable) {
        touch(prefix / "bin" / htmlHelpFileName);
    }
    if (installedData) {
        std::filesystem::create_directories(prefix / "share" / "quelvo");
    }
    QCOMPARE(HelpFolder(prefix / "bin" / "quelvo"), prefix / folder.toStdString());
}

void WindowPartsTest::controlsSitAtTheirTemplatePixels_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QRect>("pixels");
    // Dialog units times 1.5, half a pixel rounded up.
    QTest::newRow("Stop") << 1001 << QRect(63, 11, 45, 44);
    QTest::newRow("L") << 1000 << QRect(11, 11, 48, 24);
    QTest::newRow("MAP2") << 1007 << QRect(200, 26, 62, 12);
    QTest::newRow("direction") << 1006 << QRect(32, 56, 108, 20);
    QTest::newRow("status") << 1052 << QRect(326, 56, 120, 18);
}

void WindowPartsTest::controlsSitAtTheirTemplatePixels() {
    QFETCH(int, id);
    QFETCH(QRect, pixels);
    const auto found = std::find_if(mainDialogControls.begin(), mainDialogControls.end(),
                                    [id](const ControlTemplate& c) { return c.id == id; });
    QVERIFY(found != mainDialogControls.end());
    QCOMPARE(TemplatePixels(found->rect), pixels);
}

void WindowPartsTest::controlsEndAboveTheMap() {
    for (const auto& control : mainDialogControls) {
        QVERIFY2(TemplatePixels(control.rect).bottom() < 78,
                 qPrintable(QString::number(control.id)));
    }
}

void WindowPartsTest::timerRestartsWithItsNewInterval() {
    QObject owner;
    std::vector<TimerId> ticks;
    QtTimerService timers(owner, [&](TimerId id) { ticks.push_back(id); });
    QVERIFY(timers.setTimer(TimerId::stall, 1h));
    QVERIFY(timers.isRunning(TimerId::stall));
    QVERIFY(!timers.isRunning(TimerId::nudge));
    // Restarted with a short interval, it ticks soon; the hour no longer counts.
    QVERIFY(timers.setTimer(TimerId::stall, 20ms));
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 10000);
    QCOMPARE(ticks.front(), TimerId::stall);
    timers.killTimer(TimerId::stall);
    timers.killTimer(TimerId::nudge);
    QVERIFY(!timers.isRunning(TimerId::stall));
}

void WindowPartsTest::timerBelowTheMinimumStillPauses() {
    QObject owner;
    int ticks = 0;
    QtTimerService timers(owner, [&](TimerId) { ++ticks; });
    QVERIFY(timers.setTimer(TimerId::poll, 0ms));
    // A zero interval would tick at every pass of the event loop.
    for (int pass = 0; pass < 100; ++pass) {
        QCoreApplication::processEvents();
    }
    QVERIFY2(ticks < 50, qPrintable(QString::number(ticks)));
    QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, 10000);
}

void WindowPartsTest::readerEventsArriveOnTheWindowThread() {
    QObject window;
    std::vector<std::string> texts;
    std::vector<LinkState> states;
    bool onWindowThread = true;
    const auto here = [&] { onWindowThread &= QThread::currentThread() == window.thread(); };
    QtDispatcher windowThread(window);
    ReaderEventsBridge bridge(windowThread, {[&](const std::string& t) {
                                                 here();
                                                 texts.push_back("d:" + t);
                                             },
                                             [&](const std::string& t) {
                                                 here();
                                                 texts.push_back("v:" + t);
                                             },
                                             [&](const std::string& t) {
                                                 here();
                                                 texts.push_back("r:" + t);
                                             },
                                             [&](LinkState s) {
                                                 here();
                                                 states.push_back(s);
                                             }});
    std::thread reader([&] {
        bridge.directionText("direction=90 (AD=256)");
        bridge.vLine("V1.00\n");
        bridge.rLine("R stop\n");
        bridge.linkStateChanged(LinkState::disconnected);
    });
    reader.join();
    // The reader returned before anything ran here.
    QVERIFY(texts.empty());
    QTRY_COMPARE_WITH_TIMEOUT(texts.size(), 3U, 10000);
    QCOMPARE(texts,
             (std::vector<std::string>{"d:direction=90 (AD=256)", "v:V1.00\n", "r:R stop\n"}));
    QCOMPARE(states, std::vector<LinkState>{LinkState::disconnected});
    QVERIFY(onWindowThread);
}

void WindowPartsTest::readerEventsForAGoneWindowAreDropped() {
    auto window = std::make_unique<QObject>();
    int calls = 0;
    auto count = [&](const std::string&) { ++calls; };
    QtDispatcher windowThread(*window);
    ReaderEventsBridge bridge(windowThread, {count, count, count, [&](LinkState) { ++calls; }});
    std::thread reader([&] { bridge.directionText("direction=1 (AD=3)"); });
    reader.join();
    window.reset();
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
}

void WindowPartsTest::aboutBoxShowsNameAndVersion() {
    AboutBox about;
    QCOMPARE(about.windowTitle(), QString::fromUtf8("バージョン情報 Quelvo"));
    QStringList texts;
    for (const auto* label : about.findChildren<QLabel*>()) {
        texts << label->text();
    }
    QVERIFY2(texts.join(' ').contains(QStringLiteral("Quelvo Version ") +
                                      QString::fromUtf8(programVersion)),
             qPrintable(texts.join('|')));
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("1"));
    QVERIFY(ok != nullptr);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
}

QTEST_MAIN(WindowPartsTest)
#include "WindowPartsTest.moc"
