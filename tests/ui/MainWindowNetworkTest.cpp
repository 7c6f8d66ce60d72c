// The main window with its rotctld server: a client's "P" does what a click does, the window
// shows a connected client, and the context menu opens the network settings.

#include "dialog/NetworkSettingsTemplate.h"
#include "presenter/MapGeometry.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "sim/SimulatedUnit.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/WidgetEnvironment.h"
#include "tests/ui/WindowFolder.h"
#include "text/Texts.h"
#include "ui/MainWindow.h"
#include "ui/NetworkSettingsDialog.h"
#include "ui/QtMessageSink.h"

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
#include <memory>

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

// Linear equation bearing = 0.3515625 x AD (AD 256 is 90 degrees), polled every 100 ms.
constexpr const char* baseProfile = "[Settings]\ncom_p=1\n[Read]\nperiod=1\n"
                                    "[EQU]\na0=0\na1=0.3515625\n[CompenEquation]\nN=0\n"
                                    "[AZ]\nmin=0\nmax=1023\n[ObjectAD]\nth=10\n";

class WindowNetwork : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(folder.writeProfile(baseProfile));
        profile = std::make_unique<Profile>(folder.profilePath());
        port = FreePort();
        profile->writeInt(keys::networkPort, port);
        ASSERT_TRUE(folder.writeMap(QStringLiteral("map1.jpg"), Qt::darkGreen));
        messages.setRecorder([](ui::QtMessageSink::Kind, std::string_view, std::string_view) {});
    }

    void TearDown() override {
        window.reset();
        unit.reset();
    }

    void startWindow() {
        window = std::make_unique<ui::MainWindow>(*profile, messages);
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
    std::unique_ptr<Profile> profile;
    int port = 0;
    ui::QtMessageSink messages;
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<ui::MainWindow> window;
};

TEST_F(WindowNetwork, OffByDefault) {
    startWindow();
    EXPECT_FALSE(Client(port).connected());
}

TEST_F(WindowNetwork, SetPosDoesWhatAClickDoesAndTheClientIsShown) {
    profile->writeInt(keys::networkEnabled, 1);
    startWindow();
    const QString titleAlone = window->windowTitle();

    // The click first, as the reference.
    const auto centre = mapCentre({window->state().drawnMapWidth, window->state().drawnMapHeight});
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
    EXPECT_TRUE(window->isTimerRunning(TimerId::fallingWatch));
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
            if (action->text() == QString::fromUtf8(Text(TextId::menuNetwork).data())) {
                network = action;
            }
        }
        QTimer::singleShot(0, window.get(), [&] {
            auto* dialog =
                qobject_cast<ui::NetworkSettingsDialog*>(QApplication::activeModalWidget());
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
    EXPECT_TRUE(items.contains(QString::fromUtf8(Text(TextId::menuNetwork).data())));
    ASSERT_TRUE(SpinUntil([&] { return sawDialog; }));
    EXPECT_EQ(profile->readInt(keys::networkEnabled), 1);
    EXPECT_EQ(profile->readInt(keys::networkPark), 123);
    // The server runs at once with the new settings.
    const std::string position = Serve([&] {
        Client client(port);
        return client.ask("p\n", 2);
    });
    EXPECT_TRUE(position.ends_with(".00\n0.00\n")) << position;
}

} // namespace
