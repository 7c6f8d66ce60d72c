// The main window with its network control: a rotctld client's "P" does what a click does,
// the window shows a connected client, and the context menu opens the network settings; the
// logging programs' UDP datagrams turn and stop the simulated rotator, AZ? is answered and
// the heading goes out to the logger.

#include "dialog/NetworkSettingsTemplate.h"
#include "presenter/map/MapGeometry.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "qt/common/QtMessageSink.h"
#include "qt/dialog/NetworkSettingsDialog.h"
#include "qt/main/MainWindow.h"
#include "sim/SimulatedUnit.h"
#include "tests/core/net/NetTestSupport.h"
#include "tests/core/net/ThreadCount.h"
#include "tests/core/net/UdpPeer.h"
#include "tests/qt/main/WindowFolder.h"
#include "tests/support/WidgetEnvironment.h"
#include "text/Texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>
#include <optional>

using namespace quelvo;
using namespace quelvo::net::test;
using namespace std::chrono_literals;

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

int FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

std::uint16_t FreeUdpPort() {
    const UdpPeer probe;
    return probe.port();
}

// Linear equation bearing = 0.3515625 x AD (AD 256 is 90 degrees), polled every 100 ms.
constexpr const char* baseProfile = "[Settings]\ncom_p=1\n[Read]\nperiod=1\n"
                                    "[EQU]\na0=0\na1=0.3515625\n[CompenEquation]\nN=0\n"
                                    "[AZ]\nmin=0\nmax=1023\n[ObjectAD]\nth=10\n";

class WindowNetwork : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(folder.writeProfile(baseProfile));
        profile = std::make_unique<profile::Profile>(folder.profilePath());
        port = FreePort();
        profile->writeInt(profile::keys::networkPort, port);
        ASSERT_TRUE(folder.writeMap(QStringLiteral("map1.jpg"), Qt::darkGreen));
        messages.setRecorder([](qt::QtMessageSink::Kind, std::string_view, std::string_view) {});
    }

    void TearDown() override {
        window.reset();
        unit.reset();
    }

    void startWindow() {
        window = std::make_unique<qt::MainWindow>(*profile, messages);
        unit = std::make_unique<sim::SimulatedUnit>(folder.linearUnit(30.0));
        ASSERT_TRUE(unit->start()) << unit->errorText();
        window->setDeviceOverride("COM2", unit->linkPath());
        window->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(SpinUntil(
            [&] { return window->state().drawnMapWidth > 0 && window->state().currentAd > 500; }));
    }

    QString statusText() const {
        return window->findChild<QLineEdit*>(QStringLiteral("1052"))->text();
    }

    test::WindowFolder folder;
    std::unique_ptr<profile::Profile> profile;
    int port = 0;
    qt::QtMessageSink messages;
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<qt::MainWindow> window;
};

// Stopped near AD 256 (90 degrees). The rig's rotator turns 30 degrees a second: a poll period
// is about 17 counts, and on a loaded machine a late poll and the coast after the stop add as
// much again.
bool StoppedNear90(const sim::UnitSnapshot& unit) {
    return !unit.turning && std::abs(unit.ad - 256) <= 40;
}

TEST_F(WindowNetwork, OffByDefault) {
    startWindow();
    EXPECT_FALSE(Client(port).connected());
}

TEST_F(WindowNetwork, SetPosDoesWhatAClickDoesAndTheClientIsShown) {
    profile->writeInt(profile::keys::networkEnabled, 1);
    startWindow();
    const QString titleAlone = window->windowTitle();

    // The click first, as the reference.
    const auto centre =
        presenter::MapCentre({window->state().drawnMapWidth, window->state().drawnMapHeight});
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(centre.x + 100, centre.y));
    const QString clickStatus = statusText();
    const int clickTarget = window->state().targetAd;
    EXPECT_EQ(clickStatus, QString::fromUtf8("角度:90 AD:256"));
    window->findChild<QPushButton*>(QStringLiteral("1001"))->click();
    window->findChild<QLineEdit*>(QStringLiteral("1052"))->clear();

    Client client(port);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(SpinUntil([&] { return window->windowTitle() != titleAlone; }));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("rotctl")));
    EXPECT_EQ(Serve([&] { return client.ask("P 90 0\n", 1); }), "RPRT 0\n");
    EXPECT_EQ(statusText(), clickStatus);
    EXPECT_EQ(window->state().targetAd, clickTarget);
    EXPECT_TRUE(window->isTimerRunning(control::TimerId::fallingWatch));
    EXPECT_EQ(Serve([&] { return client.ask("S\n", 1); }), "RPRT 0\n");

    client.hangUp();
    EXPECT_TRUE(SpinUntil([&] { return window->windowTitle() == titleAlone; }));
}

TEST_F(WindowNetwork, ContextMenuOpensTheSettingsAndAppliesThem) {
    startWindow();
    QStringList items;
    bool sawDialog = false;
    QTimer::singleShot(0, window.get(), [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* network = nullptr;
        for (auto* action : menu->actions()) {
            items << action->text();
            if (action->text() == QString::fromUtf8(text::Text(text::TextId::menuNetwork).data())) {
                network = action;
            }
        }
        QTimer::singleShot(0, window.get(), [&] {
            auto* dialog =
                qobject_cast<qt::NetworkSettingsDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            sawDialog = true;
            dialog->findChild<QCheckBox*>(QString::number(dialog::networkId::enabled))
                ->setChecked(true);
            dialog->findChild<QSpinBox*>(QString::number(dialog::networkId::park))->setValue(123);
            dialog->accept();
        });
        ASSERT_NE(network, nullptr);
        network->trigger();
        menu->close();
    });
    const QPoint inside(300, 300);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, window->mapToGlobal(inside));
    QApplication::sendEvent(window.get(), &event);
    EXPECT_TRUE(items.contains(QString::fromUtf8(text::Text(text::TextId::menuNetwork).data())));
    ASSERT_TRUE(SpinUntil([&] { return sawDialog; }));
    EXPECT_EQ(profile->readInt(profile::keys::networkEnabled), 1);
    EXPECT_EQ(profile->readInt(profile::keys::networkPark), 123);
    // The server runs at once with the new settings.
    const std::string position = Serve([&] {
        Client client(port);
        return client.ask("p\n", 2);
    });
    EXPECT_TRUE(position.ends_with(".00\n0.00\n")) << position;
}

TEST_F(WindowNetwork, UdpListenersOffByDefaultOpenNothing) {
    startWindow();
    EXPECT_EQ(ThreadsNamed("udp rotor"), 0);
    EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("UDP")));
}

TEST_F(WindowNetwork, PstDatagramTurnsAsAClickDoesAndAzimuthIsAnswered) {
    const std::uint16_t pstPort = FreeUdpPort();
    profile->writeInt(profile::keys::pstUdpEnabled, 1);
    profile->writeInt(profile::keys::pstUdpPort, pstPort);
    startWindow();
    EXPECT_TRUE(window->windowTitle().endsWith(QString::fromUtf8(" - UDP PST 待受中")));
    UdpPeer logger;
    UdpPeer replies(static_cast<std::uint16_t>(pstPort + 1));

    ASSERT_TRUE(logger.sendTo(pstPort, "<PST><AZIMUTH>90</AZIMUTH></PST>"));
    ASSERT_TRUE(SpinUntil([&] { return statusText() == QString::fromUtf8("角度:90 AD:256"); }));
    EXPECT_EQ(window->state().targetAd, 256);
    ASSERT_TRUE(SpinUntil([&] { return unit->snapshot().count('L') == 1; }));
    ASSERT_TRUE(SpinUntil([&] { return StoppedNear90(unit->snapshot()); })) << unit->snapshot().ad;

    ASSERT_TRUE(logger.sendTo(pstPort, "<PST>AZ?</PST>"));
    const std::optional<std::string> reply = replies.receive(deadline);
    const long shown = std::lround(window->state().currentBearing.load());
    EXPECT_EQ(reply, "AZ:" + std::to_string(shown));
}

TEST_F(WindowNetwork, N1mmDatagramTurnsAndStopsAndTheHeadingReachesTheLogger) {
    const std::uint16_t n1mmPort = FreeUdpPort();
    UdpPeer heading;
    profile->writeInt(profile::keys::n1mmEnabled, 1);
    profile->writeInt(profile::keys::n1mmPort, n1mmPort);
    profile->writeText(profile::keys::n1mmHeading, "127.0.0.1:" + std::to_string(heading.port()));
    startWindow();
    EXPECT_TRUE(window->windowTitle().endsWith(QString::fromUtf8(" - UDP N1MM 待受中")));
    std::optional<std::string> first;
    ASSERT_TRUE(SpinUntil([&] { return (first = heading.receive(0ms)).has_value(); }));
    EXPECT_TRUE(first->starts_with("Quelvo @ ")) << *first;

    UdpPeer logger;
    ASSERT_TRUE(logger.sendTo(n1mmPort,
                              "<N1MMRotor><rotor>NAME</rotor><goazi>55.0</goazi><offset>35.0"
                              "</offset><bidirectional>0</bidirectional><freqband>14</freqband>"
                              "</N1MMRotor>"));
    ASSERT_TRUE(SpinUntil([&] { return statusText() == QString::fromUtf8("角度:90 AD:256"); }));
    // The heading follows the turn from about 180 degrees toward 90.
    ASSERT_TRUE(SpinUntil([&] {
        const auto text = heading.receive(0ms);
        return text && std::stoi(text->substr(text->find('@') + 1)) < 1700;
    }));
    ASSERT_TRUE(logger.sendTo(n1mmPort, "<N1MMRotor><stop><rotor>NAME</rotor></stop></N1MMRotor>"));
    ASSERT_TRUE(SpinUntil([&] { return !unit->snapshot().turning; }));
    // Stopped on the way, well short of 90 degrees.
    EXPECT_GT(unit->snapshot().ad, 256 + 20);
}

} // namespace
