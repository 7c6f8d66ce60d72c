// The main window's title: port, device, link state, network clients and the body followed.

#include "presenter/main/WindowTitle.h"

#include <gtest/gtest.h>
#include <string>

namespace quelvo::presenter {
namespace {

struct TitleRow {
    const char* name;
    const char* device; // empty: none
    link::LinkState state;
    int clients;
    const char* title;
    UdpListening udp = {};
    std::optional<astro::Body> following = {};
    std::optional<int> webWatchers = {};
};

class Title : public ::testing::TestWithParam<TitleRow> {};

TEST_P(Title, ShowsPortDeviceStateAndClients) {
    std::optional<std::filesystem::path> device;
    if (*GetParam().device != '\0') {
        device = GetParam().device;
    }
    EXPECT_EQ(WindowTitle("COM2", device, GetParam().state, GetParam().clients, GetParam().udp, {},
                          GetParam().following, GetParam().webWatchers),
              GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Title,
    ::testing::Values(
        TitleRow{"Open", "/dev/pts/3", link::LinkState::open, 0, "Quelvo - COM2 (/dev/pts/3) open"},
        TitleRow{"Closed", "/dev/ttyUSB0", link::LinkState::closed, 0,
                 "Quelvo - COM2 (/dev/ttyUSB0) closed"},
        TitleRow{"HungUp", "/dev/pts/3", link::LinkState::disconnected, 0,
                 "Quelvo - COM2 (/dev/pts/3) reconnecting"},
        TitleRow{"NoDevice", "", link::LinkState::closed, 0, "Quelvo - COM2 closed"},
        TitleRow{"TwoClients", "/dev/pts/3", link::LinkState::open, 2,
                 "Quelvo - COM2 (/dev/pts/3) open - rotctl 2 接続中"},
        TitleRow{"NegativeCountNone", "", link::LinkState::open, -1, "Quelvo - COM2 open"},
        TitleRow{"N1mmListening", "", link::LinkState::open, 0,
                 "Quelvo - COM2 open - UDP N1MM 待受中", UdpListening{true, false}},
        TitleRow{"PstListening", "", link::LinkState::closed, 0,
                 "Quelvo - COM2 closed - UDP PST 待受中", UdpListening{false, true}},
        TitleRow{"BothAfterClients", "", link::LinkState::open, 1,
                 "Quelvo - COM2 open - rotctl 1 接続中 - UDP N1MM, PST 待受中",
                 UdpListening{true, true}},
        TitleRow{"FollowingTheSun",
                 "",
                 link::LinkState::open,
                 0,
                 "Quelvo - COM2 open - 太陽を追尾中",
                 {},
                 astro::Body::sun},
        TitleRow{"FollowingTheMoonLast", "", link::LinkState::open, 1,
                 "Quelvo - COM2 open - rotctl 1 接続中 - UDP PST 待受中 - 月を追尾中",
                 UdpListening{false, true}, astro::Body::moon},
        TitleRow{"WebWatchersLast",
                 "",
                 link::LinkState::open,
                 1,
                 "Quelvo - COM2 open - rotctl 1 接続中 - 月を追尾中 - Web 3 閲覧中",
                 {},
                 astro::Body::moon,
                 3},
        TitleRow{"WebServingNobody",
                 "",
                 link::LinkState::closed,
                 0,
                 "Quelvo - COM2 closed - Web 0 閲覧中",
                 {},
                 {},
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quelvo::presenter
