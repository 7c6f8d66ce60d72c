/*
 * Checks how serial devices are found, given COM names in a profile section and looked up again by
 * name. A test builds tty entries and device files in a temporary folder, writes table entries
 * where it needs them, and then lists the ports, mostly through portList. Names given by one
 * listing stay taken in the next, so the order in which a test adds devices and lists ports
 * decides the numbers it expects.
 */
#include "link/PortTable.h"

#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "tests/core/link/LinkTestSupport.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace quelvo::link {
namespace {

namespace fs = std::filesystem;

// A fake /sys/class/tty and /dev with a profile beside them.
class PortTableTest : public testing::Test {
protected:
    PortTableTest() : profile(folder.path() / "quelvo.ini") {
        roots.sysClassTty = folder.path() / "sys" / "class" / "tty";
        roots.dev = folder.path() / "dev";
        fs::create_directories(roots.sysClassTty);
        fs::create_directories(roots.dev / "serial" / "by-id");
        addTty("tty1", false); // a virtual terminal: no device behind it
    }

    // Without withDevice the entry has no device folder, and without type it has no type file at
    // all, which is not the same as a type of 0.
    void addTty(const std::string& name, bool withDevice = true, const char* type = nullptr) {
        const fs::path entry = roots.sysClassTty / name;
        fs::create_directories(entry);
        if (withDevice) {
            fs::create_directories(entry / "device");
        }
        if (type != nullptr) {
            std::ofstream(entry / "type") << type << "\n";
        }
        // An ordinary one-byte file stands in for the device node and gives the symlinks of
        // addStableLink something to resolve to.
        std::ofstream(roots.dev / name).put('\0');
    }
    void addStableLink(const std::string& linkName, const std::string& name) {
        // The target is relative to the folder holding the link: from dev/serial/by-id, two steps
        // up and then ttyUSB2 lead to dev/ttyUSB2.
        fs::create_symlink(fs::path("..") / ".." / name, roots.dev / "serial" / "by-id" / linkName);
    }
    std::string dev(const std::string& name) const { return (roots.dev / name).string(); }
    // Goes through the real enumeration, so a call may also add entries to the profile's table.
    // The returned count has to match the list each time.
    std::vector<std::string> portList() {
        std::vector<std::string> list;
        const int count = EnumerateSerialPorts(profile, roots, list);
        EXPECT_EQ(count, static_cast<int>(list.size()));
        return list;
    }
    using Table = std::vector<std::pair<std::string, std::string>>;
    Table table() const { return profile.profileSection(profile::keys::portsSection); }

    // Declared before profile, whose constructor takes a path inside this folder; members are
    // built in declaration order.
    test::TempFolder folder;
    profile::Profile profile;
    SystemRoots roots;
};

TEST_F(PortTableTest, DiscoversDevicesPreferringStableLinks) {
    addTty("ttyUSB10");
    addTty("ttyUSB2");
    addTty("ttyS0", true, "0"); // a placeholder UART
    addTty("ttyS1", true, "4");
    addStableLink("usb-FTDI_A1-if00-port0", "ttyUSB2");
    // ttyUSB2 precedes ttyUSB10, so the digits compare as a number; as text, 10 would come first.
    // The stable link takes the place of the ttyUSB2 behind it, not one given by its own path.
    // tty1 has no device folder and ttyS0 has type 0, so neither appears.
    const std::vector<fs::path> expected = {
        dev("ttyS1"), roots.dev / "serial" / "by-id" / "usb-FTDI_A1-if00-port0", dev("ttyUSB10")};
    EXPECT_EQ(DiscoverSerialDevices(roots), expected);
}

TEST_F(PortTableTest, NewDevicesTakeTheLowestFreeNumbers) {
    addTty("ttyUSB0");
    addTty("ttyS1", true, "4");
    addTty("ttyUSB1");
    addStableLink("usb-FTDI_A1-if00-port0", "ttyUSB1");
    profile.WriteProfileString(profile::keys::portsSection, "COM1", dev("unplugged"));
    profile.WriteProfileString(profile::keys::portsSection, "com2", dev("ttyUSB0"));

    // COM1 belongs to an absent device and is not listed, yet its number stays taken. The
    // lower-case com2 likewise blocks COM2 and keeps its spelling. The two new devices therefore
    // get 3 and 4, in discovery order: ttyS1 before the adapter behind the link.
    EXPECT_EQ(portList(), (std::vector<std::string>{"com2", "COM3", "COM4"}));
    const Table expected = {{"COM1", dev("unplugged")},
                            {"com2", dev("ttyUSB0")},
                            {"COM3", dev("ttyS1")},
                            {"COM4", (roots.dev / "serial/by-id/usb-FTDI_A1-if00-port0").string()}};
    EXPECT_EQ(table(), expected);

    // Building the list again finds every device listed and writes nothing.
    portList();
    EXPECT_EQ(table(), expected);
}

TEST_F(PortTableTest, AnAdapterKeepsItsNumberWhileUnplugged) {
    addTty("ttyUSB0");
    EXPECT_EQ(portList(), std::vector<std::string>{"COM1"});
    fs::remove_all(roots.sysClassTty / "ttyUSB0");
    fs::remove(roots.dev / "ttyUSB0");
    addTty("ttyACM0");
    // COM1 is out of the list but still in the table, so ttyACM0 gets 2 rather than the number of
    // the missing adapter. When ttyUSB0 returns, its old entry matches again.
    EXPECT_EQ(portList(), std::vector<std::string>{"COM2"});
    addTty("ttyUSB0");
    EXPECT_EQ(portList(), (std::vector<std::string>{"COM1", "COM2"}));
}

TEST_F(PortTableTest, AnEntryNamingTheDeviceAnotherWayCounts) {
    addTty("ttyUSB0");
    addStableLink("usb-FTDI_A1-if00-port0", "ttyUSB0");
    profile.WriteProfileString(profile::keys::portsSection, "COM5", dev("ttyUSB0"));
    // Discovery prefers the stable link while the table holds the plain path. Both must be
    // recognised as one device, or the adapter would get a second entry, COM1, beside COM5.
    EXPECT_EQ(portList(), std::vector<std::string>{"COM5"});
    EXPECT_EQ(table().size(), 1U);
}

// The port list of the settings dialog shows each name of the table with its device, present
// or not, by the name's own spelling.
TEST_F(PortTableTest, DescriptionsAreTheTablesDevices) {
    profile.WriteProfileString(profile::keys::portsSection, "COM3", "/dev/ttyUSB0");
    profile.WriteProfileString(profile::keys::portsSection, "com4", dev("gone"));
    const std::map<std::string, std::string> expected = {{"COM3", "/dev/ttyUSB0"},
                                                         {"com4", dev("gone")}};
    EXPECT_EQ(PortDescriptions(profile), expected);
}

struct PresenceCase {
    const char* name;
    std::string portName;
    bool present;
};

class PortPresence : public PortTableTest, public testing::WithParamInterface<PresenceCase> {};

// COM1 must fail although COM12 begins with it, and COM3 must fail although com3 is in the table.
// Case counts in this lookup, while in numbering a lower-case com2 is enough to take COM2.
TEST_P(PortPresence, MatchesNamesExactly) {
    addTty("ttyUSB0");
    profile.WriteProfileString(profile::keys::portsSection, "com3", dev("ttyUSB0"));
    profile.WriteProfileString(profile::keys::portsSection, "COM4", dev("gone"));
    profile.WriteProfileString(profile::keys::portsSection, "COM12", dev("ttyUSB0"));
    EXPECT_EQ(PortIsPresent(profile, roots, GetParam().portName), GetParam().present);
}

INSTANTIATE_TEST_SUITE_P(Cases, PortPresence,
                         testing::Values(PresenceCase{"listed", "com3", true},
                                         PresenceCase{"other_case", "COM3", false},
                                         PresenceCase{"device_missing", "COM4", false},
                                         PresenceCase{"two_digits", "COM12", true},
                                         PresenceCase{"prefix_only", "COM1", false},
                                         PresenceCase{"no_entry", "COM7", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortTableTest, NoDevicesAndNoTableGiveAnEmptyList) {
    EXPECT_TRUE(portList().empty());
    EXPECT_FALSE(PortIsPresent(profile, roots, "COM1"));
}

// A profile that no one can write, root included: its folder is a plain file.
TEST_F(PortTableTest, NumbersTheProfileCannotTakeAreKeptForTheRun) {
    std::ofstream(folder.path() / "plain-file") << "not a folder";
    profile::Profile unwritable(folder.path() / "plain-file" / "quelvo.ini");
    // The rest only means something if this write fails. The refused COM9 must not be remembered
    // either: the listing below still gives ttyUSB0 the name COM1.
    ASSERT_FALSE(
        unwritable.WriteProfileString(profile::keys::portsSection, "COM9", dev("ttyUSB0")));

    addTty("ttyUSB0");
    std::vector<std::string> list;
    EXPECT_EQ(EnumerateSerialPorts(unwritable, roots, list), 1);
    EXPECT_EQ(list, std::vector<std::string>{"COM1"});
    EXPECT_EQ(PortDevice(unwritable, "COM1"), fs::path(dev("ttyUSB0")));
    EXPECT_TRUE(PortIsPresent(unwritable, roots, "COM1"));

    // The kept number stays taken: the next adapter gets the next one.
    addTty("ttyACM0");
    // The list still holds COM1 from the first call. Expecting exactly two names shows that the
    // call replaces the contents; appending would give COM1 twice.
    EnumerateSerialPorts(unwritable, roots, list);
    EXPECT_EQ(list, (std::vector<std::string>{"COM1", "COM2"}));
    EXPECT_EQ(PortDevice(unwritable, "COM2"), fs::path(dev("ttyACM0")));
    // The section is still empty, so the names found above cannot have come from the profile file.
    EXPECT_TRUE(unwritable.profileSection(profile::keys::portsSection).empty());

    // Another profile has numbers of its own.
    EXPECT_EQ(PortDevice(profile, "COM1"), std::nullopt);
}

TEST(PortName, NumbersTheName) {
    EXPECT_EQ(PortName(9), "COM9");
    EXPECT_EQ(PortName(10), "COM10");
    // This number is one more than a 32-bit int can hold, so the parameter has to be wider than
    // that.
    EXPECT_EQ(PortName(2147483648LL), "COM2147483648");
}

} // namespace
} // namespace quelvo::link
