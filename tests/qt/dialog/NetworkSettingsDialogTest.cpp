// The network settings dialog on real widgets under the offscreen platform: the values come
// from the widgets, and OK follows the presenter's rule as the operator types.

#include "qt/dialog/NetworkSettingsDialog.h"

#include "dialog/NetworkSettingsTemplate.h"
#include "tests/support/WidgetEnvironment.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace quelvo;
using namespace quelvo::qt;
namespace id = quelvo::dialog::networkId;

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

template <class Widget> Widget* Control(NetworkSettingsDialog& dialog, int control) {
    auto* widget = dialog.findChild<Widget*>(QString::number(control));
    EXPECT_NE(widget, nullptr) << control;
    return widget;
}

TEST(NetworkSettingsDialog, HandsBackWhatTheWidgetsHold) {
    net::NetworkSettings values{true, "192.168.1.20", 14533, 270, {"192.168.1.5"}};
    values.n1mm.port = 12040;
    values.pstUdp.port = 12000;
    NetworkSettingsDialog dialog(values);
    EXPECT_EQ(dialog.settings(), values);
    Control<QCheckBox>(dialog, id::enabled)->setChecked(false);
    Control<QSpinBox>(dialog, id::port)->setValue(4533);
    Control<QSpinBox>(dialog, id::park)->setValue(400);
    Control<QCheckBox>(dialog, id::n1mmEnabled)->setChecked(true);
    Control<QSpinBox>(dialog, id::n1mmPort)->setValue(12041);
    Control<QLineEdit>(dialog, id::n1mmRotor)->setText(QStringLiteral("Tower2"));
    Control<QCheckBox>(dialog, id::pstEnabled)->setChecked(true);
    Control<QSpinBox>(dialog, id::pstPort)->setValue(12001);
    net::NetworkSettings expected{false, "192.168.1.20", 4533, 359, {"192.168.1.5"}};
    static_cast<net::UdpListenerSettings&>(expected.n1mm) = {true, "", 12041};
    expected.n1mm.rotor = "Tower2";
    expected.pstUdp = {true, "", 12001};
    EXPECT_EQ(dialog.settings(), expected);
}

TEST(NetworkSettingsDialog, OkFollowsTheAddressAsTyped) {
    NetworkSettingsDialog dialog(net::NetworkSettings{false, "127.0.0.1", 4533, 0, {}});
    auto* ok = Control<QPushButton>(dialog, dialog::okId);
    EXPECT_TRUE(ok->isEnabled());
    auto* address = Control<QLineEdit>(dialog, id::address);
    QTest::keyClick(address, Qt::Key_Backspace);
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(address, "1");
    EXPECT_TRUE(ok->isEnabled());
    QTest::keyClicks(Control<QLineEdit>(dialog, id::allow), "host");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(dialog.isAcceptable());
}

} // namespace
