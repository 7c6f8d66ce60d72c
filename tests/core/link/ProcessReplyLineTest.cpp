/*
 * Passes single reply lines to ProcessReplyLine and checks the two places a result can go: the AD
 * value and bearing in MainState, and the texts handed to the recorded events. The fixture starts
 * from known values, so a line that should change nothing can be told from one that was applied.
 */
#include "control/MainState.h"
#include "link/ReplyLine.h"
#include "tests/core/link/LinkTestSupport.h"

#include <gtest/gtest.h>

namespace quelvo::link {
namespace {

class ProcessReplyLineTest : public testing::Test {
protected:
    ProcessReplyLineTest() {
        // The bearing is 10 + 0.5 * AD. The starting pair fits this, 100 giving 60, and an AD of
        // 512 gives 266.
        state.equation.setLinear({10.0, 0.5});
        state.currentAd = 100;
        state.currentBearing = 60;
    }
    control::MainState state;
    test::RecordingEvents events;
};

TEST_F(ProcessReplyLineTest, AdReplySetsValueBearingAndDirection) {
    ProcessReplyLine("AD=512\r\n", model::linearDegree, state, events);
    EXPECT_EQ(state.currentAd, 512);
    EXPECT_EQ(state.currentBearing, 266);
    EXPECT_EQ(events.lastDirection(), "direction=266 (AD=512\r)");
}

TEST_F(ProcessReplyLineTest, ThirdByteNotEqualsChangesNothing) {
    ProcessReplyLine("AD:512\n", model::linearDegree, state, events);
    EXPECT_EQ(state.currentAd, 100);
    EXPECT_EQ(state.currentBearing, 60);
    EXPECT_EQ(events.directionCount(), 0U);
}

TEST_F(ProcessReplyLineTest, VAndRLinesGoToTheirBoxes) {
    ProcessReplyLine("V1.00\n", model::linearDegree, state, events);
    ProcessReplyLine("R stop\n", model::linearDegree, state, events);
    ProcessReplyLine("xyz\n", model::linearDegree, state, events);
    EXPECT_EQ(events.vLines(), std::vector<std::string>{"V1.00\n"});
    EXPECT_EQ(events.rLines(), std::vector<std::string>{"R stop\n"});
    EXPECT_EQ(events.directionCount(), 0U);
    EXPECT_EQ(state.currentAd, 100);
}

TEST_F(ProcessReplyLineTest, SelectorPicksThePolynomial) {
    // This cubic is 100 for every AD, while the linear equation still set by the fixture would
    // give 266, so the bearing tells which one was used.
    state.equation.setCubic({100.0, 0.0, 0.0, 0.0});
    ProcessReplyLine("AD=512\n", model::cubicDegree, state, events);
    EXPECT_EQ(state.currentBearing, 100);
}

} // namespace
} // namespace quelvo::link
