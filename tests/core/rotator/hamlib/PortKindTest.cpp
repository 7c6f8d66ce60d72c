// Which kind of port a Hamlib path names, and where the [Rotator] settings put the controller
// when the port is not a COMn name (ComPortPlace*Test.cpp: those are each platform's).

#include "rotator/hamlib/PortKind.h"

#include "profile/Profile.h"
#include "rotator/hamlib/ControllerPlaceOf.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace quelvo;
using namespace quelvo::rotator;

namespace {

// What Hamlib 4.5.4 itself opens, seen from outside (rotctl -vvvv): a serial model takes only
// an IPv4 address with a port as a network address, a network model every path.
TEST(PortKindTest, SaysWhatHamlibOpens) {
    const struct {
        int model;
        const char* path;
        PortKind kind;
    } cases[] = {
        {603, "192.168.1.20:4533", PortKind::networkHost},
        {603, "999.1.1.1:4533", PortKind::networkHost},
        {603, "localhost:4533", PortKind::serialDevice},
        {603, "[::1]:4533", PortKind::serialDevice},
        {603, "1.2.3:4533", PortKind::serialDevice},
        {603, "127.0.0.1", PortKind::serialDevice},
        {603, "127.0.0.1:", PortKind::serialDevice},
        {603, "/dev/ttyUSB0", PortKind::serialDevice},
        {603, "COM9", PortKind::serialDevice},
        {2, "localhost", PortKind::networkHost},
        {2, "[::1]:4533", PortKind::networkHost},
        {1, "", PortKind::none},
        {99999, "/dev/ttyUSB0", PortKind::none},
    };
    for (const auto& portCase : cases) {
        EXPECT_EQ(KindOfPort(portCase.model, portCase.path), portCase.kind) << portCase.path;
    }
}

TEST(PortKindTest, SplitsANetworkPathAsHamlibDoes) {
    const struct {
        const char* path;
        const char* host;
        const char* port;
    } cases[] = {
        {"192.168.1.20:4533", "192.168.1.20", "4533"},
        {"rotor.example.org:65535", "rotor.example.org", "65535"},
        {"localhost", "localhost", "4533"},
        {"[::1]:4534", "::1", "4534"},
        {"[::1]", "::1", "4533"},
        {"::1:4534", "::1", "4534"},
        {"host:0", nullptr, nullptr},
        {"host:65536", nullptr, nullptr},
        {"host:+45", nullptr, nullptr},
        {":4533", nullptr, nullptr},
        {"[::1]x", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& splitCase : cases) {
        const auto split = SplitHostAndPort(splitCase.path);
        ASSERT_EQ(split.has_value(), splitCase.host != nullptr) << splitCase.path;
        if (split) {
            EXPECT_EQ(split->host, splitCase.host);
            EXPECT_EQ(split->port, splitCase.port);
        }
    }
}

TEST(ControllerPlaceOfTest, ResolvesThePortOfTheSettings) {
    test::TempFolder folder;
    profile::Profile profile(folder / "quelvo.ini");
    const struct {
        int model;
        const char* port;
        const char* path;
        const char* error;
    } cases[] = {
        {603, " /dev/ttyS1 ", "/dev/ttyS1", ""},
        {603, "10.0.0.5:4533", "10.0.0.5:4533", ""},
        {2, "localhost:4533", "localhost:4533", ""},
        {1, "", "", ""},
        {603, "", "", "ローテーターのポートが設定されていません"},
        {99999, "/dev/ttyS1", "", "Hamlib にローテーターのモデル 99999 はありません"},
    };
    for (const auto& placeCase : cases) {
        RotatorSettings settings;
        settings.driver = Driver::hamlib;
        settings.model = placeCase.model;
        settings.port = placeCase.port;
        settings.speed = 4800;
        const PlaceOrError resolved = ControllerPlaceOf(profile, settings);
        EXPECT_EQ(resolved.error, placeCase.error) << placeCase.port;
        if (*placeCase.error == '\0') {
            ASSERT_TRUE(resolved.place) << placeCase.port;
            EXPECT_EQ(resolved.place->path, placeCase.path);
            EXPECT_EQ(resolved.place->model, placeCase.model);
            EXPECT_EQ(resolved.place->speed, 4800);
        }
    }
}

} // namespace
