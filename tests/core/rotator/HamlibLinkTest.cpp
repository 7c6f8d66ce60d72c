// Hamlib as the build links it, Debian's shared library on Linux and the static one built for
// Windows: the back-ends of the models we offer are there, and its dummy rotator opens, turns
// to where it is sent and closes.

#include "tests/support/WaitUntil.h"

#include <cmath>
#include <gtest/gtest.h>
#include <hamlib/rotator.h>
#include <memory>

namespace {

using quelvo::test::WaitUntil;

class HamlibLinkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Hamlib traces every call to stderr unless told otherwise.
        rig_set_debug(RIG_DEBUG_NONE);
        ASSERT_EQ(rot_load_all_backends(), RIG_OK);
    }
};

TEST_F(HamlibLinkTest, BackEndsOfOurModelsAreLinkedIn) {
    for (const rot_model_t model : {ROT_MODEL_DUMMY, ROT_MODEL_NETROTCTL, ROT_MODEL_GS232A,
                                    ROT_MODEL_GS232B, ROT_MODEL_SPID_ROT2PROG}) {
        SCOPED_TRACE(model);
        EXPECT_NE(rot_get_caps(model), nullptr);
    }
}

TEST_F(HamlibLinkTest, DummyTurnsToWhereItIsSent) {
    const std::unique_ptr<ROT, decltype(&rot_cleanup)> rotator(rot_init(ROT_MODEL_DUMMY),
                                                               rot_cleanup);
    ASSERT_NE(rotator, nullptr);
    ASSERT_EQ(rot_open(rotator.get()), RIG_OK);
    // The dummy starts at 0 and slews a few degrees a second, so a near target is reached
    // soon; it ends there exactly.
    constexpr azimuth_t target = 3;
    ASSERT_EQ(rot_set_position(rotator.get(), target, 0), RIG_OK);
    azimuth_t azimuth = -1;
    elevation_t elevation = -1;
    EXPECT_TRUE(WaitUntil([&] {
        return rot_get_position(rotator.get(), &azimuth, &elevation) == RIG_OK &&
               std::abs(azimuth - target) < 0.01;
    })) << "azimuth "
        << azimuth;
    EXPECT_EQ(elevation, 0);
    EXPECT_EQ(rot_close(rotator.get()), RIG_OK);
}

} // namespace
