// A COMn name of [Rotator] port on Windows: the name itself, which Hamlib for Windows opens,
// above COM9 too.

#include "profile/Profile.h"
#include "rotator/hamlib/ControllerPlaceOf.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace quelvo;
using namespace quelvo::rotator;

namespace {

TEST(ComPortPlaceTest, AComPortNameIsWhatHamlibOpens) {
    test::TempFolder folder;
    profile::Profile profile(folder / "quelvo.ini");
    for (const char* port : {"COM3", "COM12"}) {
        RotatorSettings settings;
        settings.driver = Driver::hamlib;
        settings.model = 603;
        settings.port = port;
        const PlaceOrError resolved = ControllerPlaceOf(profile, settings);
        ASSERT_TRUE(resolved.place) << port;
        EXPECT_EQ(resolved.place->path, port);
    }
}

} // namespace
