// The network settings dialog on real widgets under the offscreen platform.

#include "ui/NetworkSettingsDialog.h"

#include "tests/support/WidgetEnvironment.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace quelvo;
using namespace quelvo::ui;

namespace {

// Fills the network settings dialog through its child widgets and compares what settings(),
// isAcceptable() and the OK button make of the entries. One test covers the round trip of the
// values, the parameterised one which address texts enable OK. Each run builds its own dialog, so
// no state is shared.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::WidgetEnvironment);

QPushButton* OkButton(NetworkSettingsDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// Name and widget type must both match a child, as findChild() gives null otherwise; a field
// renamed in the dialog has to be renamed here too.
template <class Widget> Widget* Field(NetworkSettingsDialog& dialog, const char* name) {
    return dialog.findChild<Widget*>(QString::fromUtf8(name));
}

TEST(NetworkSettingsDialog, ShowsAndHandsBackTheValues) {
    const net::NetworkSettings values{true, "192.168.1.20", 14533, 270, {"192.168.1.5"}};
    NetworkSettingsDialog dialog(values);
    EXPECT_EQ(dialog.settings(), values);
    EXPECT_TRUE(OkButton(dialog)->isEnabled());

    Field<QCheckBox>(dialog, "enabled")->setChecked(false);
    // Blanks around an address are dropped on the way back, and the comma at the end of the allow
    // list adds no empty entry: two addresses come out.
    Field<QLineEdit>(dialog, "address")->setText(" 127.0.0.1 ");
    Field<QLineEdit>(dialog, "allow")->setText("10.0.0.1, 10.0.0.2,");
    Field<QSpinBox>(dialog, "port")->setValue(4533);
    Field<QSpinBox>(dialog, "park")->setValue(359);
    EXPECT_EQ(dialog.settings(),
              (net::NetworkSettings{false, "127.0.0.1", 4533, 359, {"10.0.0.1", "10.0.0.2"}}));
}

struct EntryRow {
    const char* name;
    const char* address;
    const char* allow;
    bool acceptable;
};

class Entries : public ::testing::TestWithParam<EntryRow> {};

TEST_P(Entries, OkOnlyForIpv4Addresses) {
    NetworkSettingsDialog dialog(net::NetworkSettings{false, "127.0.0.1", 4533, 0, {}});
    Field<QLineEdit>(dialog, "address")->setText(QString::fromUtf8(GetParam().address));
    Field<QLineEdit>(dialog, "allow")->setText(QString::fromUtf8(GetParam().allow));
    // The rule and the button are checked apart, so that a button which no longer follows the
    // entries is noticed.
    EXPECT_EQ(dialog.isAcceptable(), GetParam().acceptable);
    EXPECT_EQ(OkButton(dialog)->isEnabled(), GetParam().acceptable);
}

// An empty allow list is accepted but an empty address is not, and one bad entry spoils the whole
// list.
INSTANTIATE_TEST_SUITE_P(
    Rows, Entries,
    ::testing::Values(EntryRow{"Loopback", "127.0.0.1", "", true},
                      EntryRow{"AnyWithList", "0.0.0.0", "192.168.0.9,192.168.0.10", true},
                      EntryRow{"Empty", "", "", false},
                      EntryRow{"HostName", "localhost", "", false},
                      EntryRow{"Ipv6", "::1", "", false},
                      EntryRow{"BadListEntry", "0.0.0.0", "192.168.0.9,host", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
