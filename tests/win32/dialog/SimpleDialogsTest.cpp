// The main window's simple dialogs, driven as an operator does: typing into their controls
// and pressing their buttons once their modal loop runs.

#include "base/WideText.h"
#include "dialog/AboutTemplate.h"
#include "dialog/NetworkSettingsTemplate.h"
#include "dialog/PreciseGoToTemplate.h"
#include "dialog/PresetsTemplate.h"
#include "dialog/StationTemplate.h"
#include "dialog/TurnToPlaceTemplate.h"
#include "dialog/WebSettingsTemplate.h"
#include "geo/Paths.h"
#include "presenter/main/AboutText.h"
#include "tests/support/CountryFileBesideProfile.h"
#include "tests/win32/common/MessageLoop.h"
#include "win32/dialog/AboutBox.h"
#include "win32/dialog/NetworkSettingsDialog.h"
#include "win32/dialog/PreciseGoToDialog.h"
#include "win32/dialog/WebSettingsDialog.h"
#include "win32/station/PresetsDialog.h"
#include "win32/station/StationDialog.h"
#include "win32/station/TurnToPlaceDialog.h"

#include <gtest/gtest.h>

namespace quelvo::win32 {
namespace {

using test::TextOf;
using test::Type;

// As an empty profile reads.
net::NetworkSettings StoredNetwork() {
    net::NetworkSettings values{false, "127.0.0.1", 4533, 0, {}};
    static_cast<net::UdpListenerSettings&>(values.n1mm) = {false, "127.0.0.1", 12040};
    values.n1mm.heading = "127.0.0.1:13010";
    values.pstUdp = {false, "127.0.0.1", 12000};
    return values;
}

TEST(NetworkSettingsDialog, OkHandsBackWhatWasEntered) {
    test::WhenDialogOpens([](HWND dialog) {
        test::Click(dialog, dialog::networkId::enabled);
        Type(dialog, dialog::networkId::address, "0.0.0.0");
        Type(dialog, dialog::networkId::port, "4600");
        Type(dialog, dialog::networkId::allow, "192.168.1.20");
        test::Click(dialog, dialog::networkId::pstEnabled);
        Type(dialog, dialog::networkId::pstPort, "12001");
        test::Click(dialog, dialog::okId);
    });
    const auto chosen = ChooseNetworkSettings(nullptr, StoredNetwork());
    ASSERT_TRUE(chosen);
    net::NetworkSettings expected = StoredNetwork();
    expected.enabled = true;
    expected.address = "0.0.0.0";
    expected.port = 4600;
    expected.allow = {"192.168.1.20"};
    expected.pstUdp.enabled = true;
    expected.pstUdp.port = 12001;
    EXPECT_EQ(*chosen, expected);
}

TEST(NetworkSettingsDialog, OkIsRefusedWhileTheAddressIsNoneAndCancelHandsBackNothing) {
    bool okEnabled = true;
    test::WhenDialogOpens([&](HWND dialog) {
        Type(dialog, dialog::networkId::address, "localhost");
        okEnabled = IsWindowEnabled(GetDlgItem(dialog, dialog::okId)) != FALSE;
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(dialog::okId, BN_CLICKED), 0); // Enter
        test::Click(dialog, dialog::cancelId);
    });
    EXPECT_FALSE(ChooseNetworkSettings(nullptr, StoredNetwork()));
    EXPECT_FALSE(okEnabled);
}

TEST(WebSettingsDialog, OkHandsBackWhatWasEnteredWithThePasswordHiddenAndAnApiKeyMade) {
    web::WebSettings stored;
    stored.address = "127.0.0.1";
    stored.port = 8073;
    stored.passwordHash = "$scrypt$ln=17,r=8,p=1$c2FsdA$aGFzaA";
    stored.idleTimeoutSeconds = 1800;
    LONG_PTR passwordStyle = 0;
    bool okWhileOneTyped = true;
    std::string keyShown;
    test::WhenDialogOpens([&](HWND dialog) {
        namespace id = dialog::webId;
        passwordStyle = GetWindowLongPtrW(GetDlgItem(dialog, id::password), GWL_STYLE);
        test::Click(dialog, id::enabled);
        Type(dialog, id::port, "8443");
        Type(dialog, id::idleMinutes, "10");
        Type(dialog, id::password, "correct horse");
        okWhileOneTyped = IsWindowEnabled(GetDlgItem(dialog, dialog::okId)) != FALSE;
        Type(dialog, id::repeat, "correct horse");
        test::Click(dialog, id::makeApiKey);
        keyShown = TextOf(dialog, id::apiKey);
        test::Click(dialog, dialog::okId);
    });
    const auto chosen = ChooseWebSettings(nullptr, stored);
    ASSERT_TRUE(chosen);
    EXPECT_NE(passwordStyle & ES_PASSWORD, 0);
    EXPECT_FALSE(okWhileOneTyped);
    EXPECT_EQ(keyShown.size(), 43U);
    web::WebSettings expected = stored;
    expected.enabled = true;
    expected.port = 8443;
    expected.idleTimeoutSeconds = 600;
    EXPECT_EQ(*chosen, (presenter::WebSettingsChoice{expected, "correct horse", keyShown}));
}

TEST(PreciseGoToDialog, OkHandsBackTheSwitch) {
    test::WhenDialogOpens([](HWND dialog) {
        test::Click(dialog, dialog::preciseGoToId::precise);
        test::Click(dialog, dialog::okId);
    });
    EXPECT_EQ(ChoosePrecise(nullptr, false, control::LearnedMotion{}), std::optional{true});
}

TEST(StationDialog, OkRefusesABadLocatorSayingWhyAndTakesAGoodOne) {
    std::string refusal;
    test::WhenDialogOpens([&](HWND dialog) {
        Type(dialog, dialog::stationId::name, "JA1ZZZ 東京");
        Type(dialog, dialog::stationId::locator, "ZZ99");
        test::Click(dialog, dialog::okId);
        refusal = TextOf(dialog, dialog::stationId::error);
        Type(dialog, dialog::stationId::locator, "PM95vq");
        test::Click(dialog, dialog::okId);
    });
    const auto chosen = ChooseStation(nullptr, {});
    EXPECT_FALSE(refusal.empty());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->name, "JA1ZZZ 東京");
    EXPECT_EQ(chosen->locator, "PM95vq");
}

TEST(TurnToPlaceDialog, APathButtonTurnsByItsPathOnceTheEntryIsAPlace) {
    const geo::LatLon station{35.68, 139.77};
    test::WhenDialogOpens([](HWND dialog) {
        test::Click(dialog, dialog::turnToPlaceId::longPath); // no place yet: stays open
        Type(dialog, dialog::turnToPlaceId::place, "51.5,-0.13");
        test::Click(dialog, dialog::turnToPlaceId::longPath);
    });
    const auto bearing = ChooseBearingToPlace(nullptr, station);
    ASSERT_TRUE(bearing);
    EXPECT_DOUBLE_EQ(*bearing, geo::PathsTo(station, {51.5, -0.13}).longBearing);
}

TEST(TurnToPlaceDialog, ACallsignShowsItsEntityAndTurnsToIt) {
    const quelvo::test::CountryFileBesideProfile countries;
    const geo::LatLon station{35.68, 139.77};
    std::string paths;
    test::WhenDialogOpens([&](HWND dialog) {
        Type(dialog, dialog::turnToPlaceId::place, "ea8/dl1abc");
        paths = TextOf(dialog, dialog::turnToPlaceId::paths);
        test::Click(dialog, dialog::turnToPlaceId::shortPath);
    });
    const auto bearing = ChooseBearingToPlace(nullptr, station);
    EXPECT_EQ(paths.rfind("エンティティ: Canary Islands", 0), 0u) << paths;
    ASSERT_TRUE(bearing);
    EXPECT_DOUBLE_EQ(*bearing, geo::PathsTo(station, {28.30, -15.80}).shortBearing);
}

TEST(PresetsDialog, OkStaysOpenOnARefusalAndHandsBackTheRowsOnceMended) {
    presenter::PresetsValues stored;
    stored.presets[0] = {"EU", "315"};
    stored.park = "180";
    std::string refusal;
    HWND focusAfterRefusal = nullptr;
    HWND parkEdit = nullptr;
    test::WhenDialogOpens([&](HWND dialog) {
        Type(dialog, dialog::presetsId::name[4], "JA");
        Type(dialog, dialog::presetsId::place[4], "PM95");
        Type(dialog, dialog::presetsId::park, "south");
        test::Click(dialog, dialog::okId);
        refusal = TextOf(dialog, dialog::presetsId::error);
        parkEdit = GetDlgItem(dialog, dialog::presetsId::park);
        focusAfterRefusal = GetFocus();
        Type(dialog, dialog::presetsId::park, "270");
        test::Click(dialog, dialog::okId);
    });
    const auto chosen = ChoosePresets(nullptr, stored);
    EXPECT_FALSE(refusal.empty());
    EXPECT_EQ(focusAfterRefusal, parkEdit);
    ASSERT_TRUE(chosen);
    presenter::PresetsValues expected = stored;
    expected.presets[4] = {"JA", "PM95"};
    expected.park = "270";
    EXPECT_EQ(*chosen, expected);
}

TEST(AboutBox, ShowsTheProgramsNameAndVersionUntilOk) {
    std::wstring texts;
    bool hasIcon = false;
    test::WhenDialogOpens([&](HWND dialog) {
        texts = test::ChildTexts(dialog);
        hasIcon = SendDlgItemMessageW(dialog, dialog::aboutId::icon, STM_GETICON, 0, 0) != 0;
        test::Click(dialog, dialog::aboutId::ok);
    });
    ShowAbout(nullptr);
    EXPECT_NE(texts.find(base::WideFromUtf8(presenter::AboutVersionText())), std::wstring::npos);
    EXPECT_TRUE(hasIcon);
}

} // namespace
} // namespace quelvo::win32
