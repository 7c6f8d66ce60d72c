// The rotctld settings dialog's decisions on a fake view.

#include "presenter/settings/NetworkSettingsPresenter.h"

#include "dialog/NetworkSettingsTemplate.h"
#include "tests/support/FakeDialogView.h"

#include <gtest/gtest.h>

using namespace quelvo;
using quelvo::presenter::NetworkSettingsPresenter;
using quelvo::testing::FakeDialogView;
namespace id = quelvo::dialog::networkId;

namespace {

// Settings as read from a profile: every port within its range.
net::NetworkSettings Stored(net::NetworkSettings values) {
    values.n1mm.port = 12040;
    values.pstUdp.port = 12000;
    return values;
}

TEST(NetworkSettingsPresenter, ShowsAndHandsBackTheValues) {
    const net::NetworkSettings values =
        Stored({true, "192.168.1.20", 14533, 270, {"192.168.1.5", "10.0.0.1"}});
    FakeDialogView view;
    NetworkSettingsPresenter presenter(view, values);
    EXPECT_TRUE(view.checked(id::enabled));
    EXPECT_EQ(view.text(id::address), "192.168.1.20");
    EXPECT_EQ(view.text(id::port), "14533");
    EXPECT_EQ(view.text(id::park), "270");
    EXPECT_EQ(view.text(id::allow), "192.168.1.5,10.0.0.1");
    EXPECT_EQ(view.range(id::port), (FakeDialogView::Range{1, 65535, 1}));
    EXPECT_EQ(view.range(id::park), (FakeDialogView::Range{0, 359, 1}));
    EXPECT_EQ(presenter.settings(), values);
    EXPECT_TRUE(view.isEnabled(dialog::okId));

    view.setChecked(id::enabled, false);
    view.setText(id::address, " 127.0.0.1 ");
    view.setText(id::allow, "10.0.0.1, 10.0.0.2,");
    view.setText(id::port, "4533");
    view.setText(id::park, "400");
    EXPECT_EQ(presenter.settings(),
              Stored({false, "127.0.0.1", 4533, 359, {"10.0.0.1", "10.0.0.2"}}));
}

TEST(NetworkSettingsPresenter, ShowsAndHandsBackTheUdpListenersKeepingWhatItDoesNotShow) {
    net::NetworkSettings values{false, "127.0.0.1", 4533, 0, {}};
    static_cast<net::UdpListenerSettings&>(values.n1mm) = {true, "0.0.0.0", 12040};
    values.n1mm.rotor = "Tower2";
    values.n1mm.heading = "192.168.1.5:13010";
    values.pstUdp = {false, "127.0.0.2", 12000};
    FakeDialogView view;
    NetworkSettingsPresenter presenter(view, values);
    EXPECT_TRUE(view.checked(id::n1mmEnabled));
    EXPECT_EQ(view.text(id::n1mmPort), "12040");
    EXPECT_EQ(view.text(id::n1mmRotor), "Tower2");
    EXPECT_FALSE(view.checked(id::pstEnabled));
    EXPECT_EQ(view.text(id::pstPort), "12000");
    EXPECT_EQ(view.range(id::n1mmPort), (FakeDialogView::Range{1, 65535, 1}));
    EXPECT_EQ(view.range(id::pstPort), (FakeDialogView::Range{1, 65535, 1}));
    EXPECT_EQ(presenter.settings(), values);

    view.setChecked(id::n1mmEnabled, false);
    view.setText(id::n1mmPort, "70000");
    view.setText(id::n1mmRotor, " Tower3 ");
    view.setChecked(id::pstEnabled, true);
    view.setText(id::pstPort, "12001");
    net::NetworkSettings expected = values;
    expected.n1mm.enabled = false;
    expected.n1mm.port = 65535;
    expected.n1mm.rotor = "Tower3";
    expected.pstUdp.enabled = true;
    expected.pstUdp.port = 12001;
    EXPECT_EQ(presenter.settings(), expected);
}

TEST(NetworkSettingsPresenter, ShowsStoredNumbersWithinTheirRanges) {
    FakeDialogView view;
    NetworkSettingsPresenter presenter(view, {false, "127.0.0.1", 0, 360, {}});
    EXPECT_EQ(view.text(id::port), "1");
    EXPECT_EQ(view.text(id::park), "359");
}

struct EntryRow {
    const char* name;
    const char* address;
    const char* allow;
    bool acceptable;
};

class Entries : public ::testing::TestWithParam<EntryRow> {};

TEST_P(Entries, OkOnlyForAddressesTheServerCanUse) {
    FakeDialogView view;
    NetworkSettingsPresenter presenter(view, {false, "127.0.0.1", 4533, 0, {}});
    ASSERT_TRUE(view.isEnabled(dialog::okId));
    view.setText(id::address, GetParam().address);
    presenter.changed(id::address);
    view.setText(id::allow, GetParam().allow);
    presenter.changed(id::allow);
    EXPECT_EQ(presenter.isAcceptable(), GetParam().acceptable);
    EXPECT_EQ(view.isEnabled(dialog::okId), GetParam().acceptable);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Entries,
    ::testing::Values(EntryRow{"Loopback", "127.0.0.1", "", true},
                      EntryRow{"Blanks", " 127.0.0.1\u3000", "", true},
                      EntryRow{"AnyWithList", "0.0.0.0", "192.168.0.9,192.168.0.10", true},
                      EntryRow{"MappedClient", "0.0.0.0", "::ffff:192.168.0.9", true},
                      EntryRow{"Empty", "", "", false},
                      EntryRow{"HostName", "localhost", "", false},
                      EntryRow{"Ipv6", "::1", "", false}, EntryRow{"ShortForm", "127.1", "", false},
                      EntryRow{"LeadingZero", "127.0.0.01", "", false},
                      EntryRow{"BadListEntry", "0.0.0.0", "192.168.0.9,host", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
