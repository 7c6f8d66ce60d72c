// A COMn name of [Rotator] port on Linux: the device the profile's [Ports] table names, as for
// the interface unit's port.

#include "profile/Profile.h"
#include "rotator/hamlib/ControllerPlaceOf.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace quelvo;
using namespace quelvo::rotator;

namespace {

TEST(ComPortPlaceTest, AComPortNameIsTheDeviceOfThePortTable) {
    test::TempFolder folder;
    profile::Profile profile(folder / "quelvo.ini");
    ASSERT_TRUE(profile.WriteProfileString("Ports", "COM3", "/dev/ttyUSB0"));
    const struct {
        const char* port;
        const char* path;
        const char* error;
    } cases[] = {
        {"COM3", "/dev/ttyUSB0", ""},
        {"COM4", "", "COM4 はポート一覧 (プロファイルの [Ports]) にありません"},
    };
    for (const auto& portCase : cases) {
        RotatorSettings settings;
        settings.driver = Driver::hamlib;
        settings.model = 603;
        settings.port = portCase.port;
        const PlaceOrError resolved = ControllerPlaceOf(profile, settings);
        EXPECT_EQ(resolved.error, portCase.error) << portCase.port;
        EXPECT_EQ(resolved.place ? resolved.place->path : "", portCase.path) << portCase.port;
    }
}

} // namespace
