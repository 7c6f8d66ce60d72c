// The main window's Qt parts without the window: the template in pixels, timers, the reader
// bridge, the About box and the profile's write warning.

#include "dialog/MainTemplate.h"
#include "link/ReaderEventsBridge.h"
#include "presenter/main/ProgramInfo.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "qt/common/DialogUnits.h"
#include "qt/common/QtDispatcher.h"
#include "qt/common/QtTimerService.h"
#include "qt/dialog/AboutBox.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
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
using namespace quelvo::qt;
using namespace std::chrono_literals;

class WindowPartsTest : public QObject {
    Q_OBJECT

private slots:
    void controlsSitAtTheirTemplatePixels_data();
    void controlsSitAtTheirTemplatePixels();
    void controlsEndAboveTheMap();
    void timerRestartsWithItsNewInterval();
    void timerBelowTheMinimumStillPauses();
    void readerEventsArriveOnTheWindowThread();
    void readerEventsForAGoneWindowAreDropped();
    void aboutBoxShowsNameAndVersion();
};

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
    const auto found = std::ranges::find(dialog::mainDialogControls, id, &dialog::Control::id);
    QVERIFY(found != dialog::mainDialogControls.end());
    QCOMPARE(DialogRect(found->rect), pixels);
}

void WindowPartsTest::controlsEndAboveTheMap() {
    for (const auto& control : dialog::mainDialogControls) {
        QVERIFY2(DialogRect(control.rect).bottom() < 78, qPrintable(QString::number(control.id)));
    }
}

void WindowPartsTest::timerRestartsWithItsNewInterval() {
    QObject owner;
    std::vector<control::TimerId> ticks;
    QtTimerService timers(owner, [&](control::TimerId id) { ticks.push_back(id); });
    QVERIFY(timers.setTimer(control::TimerId::stall, 1h));
    QVERIFY(timers.isRunning(control::TimerId::stall));
    QVERIFY(!timers.isRunning(control::TimerId::nudge));
    // Restarted with a short interval, it ticks soon; the hour no longer counts.
    QVERIFY(timers.setTimer(control::TimerId::stall, 20ms));
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 10000);
    QCOMPARE(ticks.front(), control::TimerId::stall);
    timers.killTimer(control::TimerId::stall);
    timers.killTimer(control::TimerId::nudge);
    QVERIFY(!timers.isRunning(control::TimerId::stall));
}

void WindowPartsTest::timerBelowTheMinimumStillPauses() {
    QObject owner;
    int ticks = 0;
    QtTimerService timers(owner, [&](control::TimerId) { ++ticks; });
    QVERIFY(timers.setTimer(control::TimerId::poll, 0ms));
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
    std::vector<link::LinkState> states;
    bool onWindowThread = true;
    const auto here = [&] { onWindowThread &= QThread::currentThread() == window.thread(); };
    QtDispatcher windowThread(window);
    link::ReaderEventsBridge bridge(windowThread, {[&](const std::string& t) {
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
                                                   [&](link::LinkState s) {
                                                       here();
                                                       states.push_back(s);
                                                   }});
    std::thread reader([&] {
        bridge.directionText("direction=90 (AD=256)");
        bridge.vLine("V1.00\n");
        bridge.rLine("R stop\n");
        bridge.linkStateChanged(link::LinkState::disconnected);
    });
    reader.join();
    // The reader returned before anything ran here.
    QVERIFY(texts.empty());
    QTRY_COMPARE_WITH_TIMEOUT(texts.size(), 3U, 10000);
    QCOMPARE(texts,
             (std::vector<std::string>{"d:direction=90 (AD=256)", "v:V1.00\n", "r:R stop\n"}));
    QCOMPARE(states, std::vector<link::LinkState>{link::LinkState::disconnected});
    QVERIFY(onWindowThread);
}

void WindowPartsTest::readerEventsForAGoneWindowAreDropped() {
    auto window = std::make_unique<QObject>();
    int calls = 0;
    auto count = [&](const std::string&) { ++calls; };
    QtDispatcher windowThread(*window);
    link::ReaderEventsBridge bridge(windowThread,
                                    {count, count, count, [&](link::LinkState) { ++calls; }});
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
                                      QString::fromUtf8(presenter::programVersion)),
             qPrintable(texts.join('|')));
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("1"));
    QVERIFY(ok != nullptr);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
}

QTEST_MAIN(WindowPartsTest)
#include "WindowPartsTest.moc"
