#include "sim/SimulatedUnit.h"

#include "tests/core/sim/PtyClient.h"
#include "tests/support/TempFolder.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/ioctl.h>

namespace quelvo::sim {
namespace {

namespace fs = std::filesystem;
using quelvo::test::WaitUntil;
using test::PtyClient;

// The AD value of an "AD=<n>\n" reply, nullopt for any other line.
std::optional<int> AdOf(const std::optional<std::string>& line) {
    if (!line || line->rfind("AD=", 0) != 0 || line->back() != '\n') {
        return std::nullopt;
    }
    int value = -1;
    const char* end = line->data() + line->size() - 1;
    const auto [stop, error] = std::from_chars(line->data() + 3, end, value);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

class SimulatedUnitTest : public testing::Test {
protected:
    UnitConfig linked() const {
        UnitConfig config;
        config.link = folder_ / "rotator";
        return config;
    }

    quelvo::test::TempFolder folder_{"quelvo-sim"};
};

TEST_F(SimulatedUnitTest, AnswersAClientOnItsTerminal) {
    SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << unit.errorText();
    EXPECT_EQ(unit.devicePath().parent_path(), "/dev/pts");
    PtyClient client(unit.devicePath());
    ASSERT_TRUE(client.isOpen());

    const std::optional<int> ad = AdOf(client.ask("C\n"));
    ASSERT_TRUE(ad);
    EXPECT_EQ(*ad, unit.snapshot().ad);
    EXPECT_EQ(client.ask("V\n"), "V1.00\n");
    EXPECT_EQ(client.ask("I\n"), "R stop\n");
}

TEST_F(SimulatedUnitTest, TurningRightRaisesTheReadings) {
    SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << unit.errorText();
    PtyClient client(unit.devicePath());
    const std::optional<int> first = AdOf(client.ask("C\n"));
    ASSERT_TRUE(first);

    ASSERT_TRUE(client.send("R\n"));
    EXPECT_TRUE(WaitUntil([&] {
        const std::optional<int> ad = AdOf(client.ask("C\n"));
        return ad && *ad >= *first + 3;
    }));
    EXPECT_EQ(client.ask("I\n"), "R right\n");

    ASSERT_TRUE(client.send("A\n"));
    EXPECT_TRUE(WaitUntil([&] { return !unit.snapshot().turning; }));
    EXPECT_EQ(unit.snapshot().drive, Drive::stopped);
}

TEST_F(SimulatedUnitTest, CountsCommandsByLetterAndIgnoresOtherBytes) {
    SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << unit.errorText();
    PtyClient client(unit.devicePath());
    ASSERT_TRUE(client.send("C\nc\n\r\nV\nxC\nQ\n"));
    EXPECT_TRUE(WaitUntil([&] { return unit.snapshot().count('Q') == 1; }));
    const UnitSnapshot seen = unit.snapshot();
    EXPECT_EQ(seen.count('C'), 2u);
    EXPECT_EQ(seen.count('V'), 1u);
    EXPECT_EQ(seen.lastCommand, 'Q');
    EXPECT_EQ(seen.repliesSent, 3u);
}

TEST_F(SimulatedUnitTest, SilentUnitObeysButDoesNotReply) {
    SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << unit.errorText();
    PtyClient client(unit.devicePath());
    unit.setFault(Fault::silent, true);
    ASSERT_TRUE(client.send("C\nR\n"));
    ASSERT_TRUE(WaitUntil([&] { return unit.snapshot().count('R') == 1; }));
    EXPECT_EQ(unit.snapshot().drive, Drive::right);

    // The first line to arrive answers the command sent after the fault ended.
    unit.setFault(Fault::silent, false);
    EXPECT_EQ(client.ask("V\n"), "V1.00\n");
}

TEST_F(SimulatedUnitTest, StalledMotorStaysPut) {
    SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << unit.errorText();
    PtyClient client(unit.devicePath());
    unit.setFault(Fault::stall, true);
    EXPECT_TRUE(unit.hasFault(Fault::stall));
    ASSERT_TRUE(client.send("R\n"));
    ASSERT_TRUE(WaitUntil([&] { return unit.snapshot().drive == Drive::right; }));
    EXPECT_FALSE(unit.snapshot().turning);
    EXPECT_DOUBLE_EQ(unit.snapshot().positionDegrees, 180.0);
}

TEST_F(SimulatedUnitTest, GarbageAndOverlongLinesComeBeforeTheReply) {
    SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << unit.errorText();
    PtyClient client(unit.devicePath());

    unit.setFault(Fault::garbage, true);
    const std::optional<std::string> garbage = client.ask("C\n");
    ASSERT_TRUE(garbage);
    EXPECT_EQ(std::string("AVR").find(garbage->front()), std::string::npos);
    EXPECT_TRUE(AdOf(client.readLine()));

    unit.setFault(Fault::garbage, false);
    unit.setFault(Fault::longLines, true);
    const std::optional<std::string> overlong = client.ask("C\n");
    ASSERT_TRUE(overlong);
    EXPECT_GT(overlong->size(), 512u);
    EXPECT_TRUE(AdOf(client.readLine()));
}

TEST_F(SimulatedUnitTest, SplitRepliesArriveWhole) {
    SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << unit.errorText();
    PtyClient client(unit.devicePath());
    unit.setFault(Fault::splitReplies, true);
    EXPECT_TRUE(AdOf(client.ask("C\n")));
    EXPECT_EQ(client.ask("V\n"), "V1.00\n");
    EXPECT_EQ(client.ask("I\n"), "R stop\n");
}

TEST_F(SimulatedUnitTest, ClientCanCloseAndOpenAgain) {
    SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << unit.errorText();
    {
        PtyClient first(unit.devicePath());
        EXPECT_TRUE(AdOf(first.ask("C\n")));
    }
    PtyClient second(unit.devicePath());
    ASSERT_TRUE(second.isOpen());
    EXPECT_TRUE(AdOf(second.ask("C\n")));
}

// A serial port forgets an exclusive claim at its last close; the unit's terminal must too,
// or a client that is not root could not reopen it.
TEST_F(SimulatedUnitTest, ExclusiveClaimEndsWithItsClient) {
    SimulatedUnit unit;
    ASSERT_TRUE(unit.start()) << unit.errorText();
    {
        PtyClient first(unit.devicePath());
        ASSERT_EQ(::ioctl(first.fd(), TIOCEXCL), 0);
    }
    // The superuser may open a claimed terminal, so ask the terminal itself.
    EXPECT_TRUE(WaitUntil([&] {
        PtyClient second(unit.devicePath());
        int exclusive = 1;
        return second.isOpen() && ::ioctl(second.fd(), TIOCGEXCL, &exclusive) == 0 &&
               exclusive == 0;
    }));
}

TEST_F(SimulatedUnitTest, HangUpEndsTheClientsReads) {
    SimulatedUnit unit(linked());
    ASSERT_TRUE(unit.start()) << unit.errorText();
    PtyClient client(unit.linkPath());
    ASSERT_TRUE(AdOf(client.ask("C\n")));
    ASSERT_TRUE(client.send("R\n"));
    ASSERT_TRUE(WaitUntil([&] { return unit.snapshot().drive == Drive::right; }));

    unit.hangUp();
    EXPECT_TRUE(client.waitForHangUp());
    EXPECT_TRUE(unit.devicePath().empty());
    EXPECT_FALSE(fs::exists(fs::symlink_status(unit.linkPath())));
    EXPECT_EQ(unit.snapshot().drive, Drive::stopped);
    EXPECT_TRUE(unit.isRunning());
}

TEST_F(SimulatedUnitTest, ReappearsBehindTheSameLink) {
    SimulatedUnit unit(linked());
    ASSERT_TRUE(unit.start()) << unit.errorText();
    EXPECT_EQ(fs::read_symlink(unit.linkPath()), unit.devicePath());
    PtyClient before(unit.linkPath());
    ASSERT_TRUE(AdOf(before.ask("C\n")));

    unit.hangUp();
    ASSERT_TRUE(before.waitForHangUp());
    ASSERT_TRUE(unit.reappear()) << unit.errorText();
    EXPECT_EQ(fs::read_symlink(unit.linkPath()), unit.devicePath());
    PtyClient after(unit.linkPath());
    ASSERT_TRUE(after.isOpen());
    EXPECT_TRUE(AdOf(after.ask("C\n")));
    EXPECT_EQ(after.ask("I\n"), "R stop\n");
}

TEST_F(SimulatedUnitTest, ReappearWhileConnectedHangsUpFirst) {
    SimulatedUnit unit(linked());
    ASSERT_TRUE(unit.start()) << unit.errorText();
    PtyClient before(unit.linkPath());
    ASSERT_TRUE(unit.reappear()) << unit.errorText();
    EXPECT_TRUE(before.waitForHangUp());
    PtyClient after(unit.linkPath());
    EXPECT_TRUE(AdOf(after.ask("C\n")));
}

TEST_F(SimulatedUnitTest, StopRemovesItsLinkAndNothingElse) {
    const fs::path other = folder_ / "other";
    {
        SimulatedUnit unit(linked());
        ASSERT_TRUE(unit.start()) << unit.errorText();
        ASSERT_TRUE(fs::is_symlink(unit.linkPath()));
        unit.stop();
        EXPECT_FALSE(fs::exists(fs::symlink_status(unit.linkPath())));
        EXPECT_FALSE(unit.isRunning());
        unit.stop();
    }
    // A link that the operator has since pointed elsewhere is left alone.
    SimulatedUnit unit(linked());
    ASSERT_TRUE(unit.start()) << unit.errorText();
    fs::remove(unit.linkPath());
    fs::create_symlink(other, unit.linkPath());
    unit.stop();
    EXPECT_EQ(fs::read_symlink(unit.linkPath()), other);
}

TEST_F(SimulatedUnitTest, ReplacesAStaleLinkButNeverAFile) {
    const UnitConfig config = linked();
    fs::create_symlink("/dev/pts/nonexistent", config.link);
    {
        SimulatedUnit unit(config);
        ASSERT_TRUE(unit.start()) << unit.errorText();
        EXPECT_EQ(fs::read_symlink(config.link), unit.devicePath());
    }
    std::ofstream(config.link) << "the operator's notes";
    SimulatedUnit unit(config);
    EXPECT_FALSE(unit.start());
    EXPECT_NE(unit.errorText().find(config.link.string()), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(config.link));
    EXPECT_EQ(fs::file_size(config.link), std::string("the operator's notes").size());
}

TEST_F(SimulatedUnitTest, ReappearNeedsAStartedUnit) {
    SimulatedUnit unit;
    EXPECT_FALSE(unit.reappear());
    EXPECT_FALSE(unit.errorText().empty());
}

} // namespace
} // namespace quelvo::sim
