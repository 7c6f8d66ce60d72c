// The [Network] settings through the key table.

#include "net/NetworkSettings.h"

#include "profile/ProfileKeys.h"
#include "tests/support/FakeSettings.h"

#include <gtest/gtest.h>

using namespace quelvo;
using namespace quelvo::net;
using quelvo::testing::FakeSettings;

namespace {

TEST(NetworkSettings, DefaultsAreOffOnLoopback) {
    const FakeSettings empty;
    const NetworkSettings values = ReadNetworkSettings(empty);
    EXPECT_FALSE(values.enabled);
    EXPECT_EQ(values.address, "127.0.0.1");
    EXPECT_EQ(values.port, 4533);
    EXPECT_EQ(values.parkBearing, 0);
    EXPECT_TRUE(values.allow.empty());
}

TEST(NetworkSettings, UdpListenersDefaultOffOnLoopback) {
    const FakeSettings empty;
    const NetworkSettings values = ReadNetworkSettings(empty);
    N1mmSettings n1mm;
    static_cast<UdpListenerSettings&>(n1mm) = {false, "127.0.0.1", 12040};
    n1mm.heading = "127.0.0.1:13010";
    EXPECT_EQ(values.n1mm, n1mm);
    EXPECT_EQ(values.pstUdp, (UdpListenerSettings{false, "127.0.0.1", 12000}));
}

TEST(NetworkSettings, RoundTrip) {
    FakeSettings settings;
    NetworkSettings written{true, "192.168.1.20", 14533, 270, {"192.168.1.5", "10.0.0.7"}};
    static_cast<UdpListenerSettings&>(written.n1mm) = {true, "0.0.0.0", 12041};
    written.n1mm.rotor = "Tower 2";
    written.n1mm.heading = "192.168.1.5:13011";
    written.pstUdp = {true, "192.168.1.20", 12001};
    ASSERT_TRUE(WriteNetworkSettings(settings, written));
    EXPECT_EQ(settings.get("Network", "allow"), "192.168.1.5,10.0.0.7");
    EXPECT_EQ(settings.get("N1MM", "rotor"), "Tower 2");
    EXPECT_EQ(settings.get("PstUdp", "port"), "12001");
    EXPECT_EQ(ReadNetworkSettings(settings), written);
}

struct RangeRow {
    const char* name;
    const profile::IntKey* key;
    int stored;
    int port;
    int park;
};

class OutOfRange : public ::testing::TestWithParam<RangeRow> {};

TEST_P(OutOfRange, ReadsAsTheDefault) {
    FakeSettings settings;
    settings.set(*GetParam().key, GetParam().stored);
    const NetworkSettings values = ReadNetworkSettings(settings);
    EXPECT_EQ(values.port, GetParam().port);
    EXPECT_EQ(values.parkBearing, GetParam().park);
}

TEST(NetworkSettings, UdpPortOutOfRangeReadsAsTheDefault) {
    FakeSettings settings;
    settings.set(profile::keys::n1mmPort, 0);
    settings.set(profile::keys::pstUdpPort, 65536);
    const NetworkSettings values = ReadNetworkSettings(settings);
    EXPECT_EQ(values.n1mm.port, 12040);
    EXPECT_EQ(values.pstUdp.port, 12000);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OutOfRange,
    ::testing::Values(RangeRow{"PortZero", &profile::keys::networkPort, 0, 4533, 0},
                      RangeRow{"PortTooLarge", &profile::keys::networkPort, 65536, 4533, 0},
                      RangeRow{"PortLargest", &profile::keys::networkPort, 65535, 65535, 0},
                      RangeRow{"ParkNegative", &profile::keys::networkPark, -1, 4533, 0},
                      RangeRow{"ParkFullTurn", &profile::keys::networkPark, 360, 4533, 0},
                      RangeRow{"ParkLast", &profile::keys::networkPark, 359, 4533, 359}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AllowList, SplitDropsBlanksAndEmptyItems) {
    EXPECT_EQ(SplitAllowList(" 10.0.0.2 ,,\t10.0.0.3,  "),
              (std::vector<std::string>{"10.0.0.2", "10.0.0.3"}));
    EXPECT_TRUE(SplitAllowList("").empty());
    EXPECT_TRUE(SplitAllowList(" , ").empty());
    const std::vector<std::string> list{"1.2.3.4", "5.6.7.8"};
    EXPECT_EQ(SplitAllowList(JoinAllowList(list)), list);
}

} // namespace
