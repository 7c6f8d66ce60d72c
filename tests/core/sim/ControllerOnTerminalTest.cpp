// The commercial controllers served on a real pseudo-terminal: writes merged and split, the
// snapshot, and a controller left to itself when its adapter is unplugged.

#include "sim/SimulatedUnit.h"
#include "tests/core/sim/ProtocolFeed.h"
#include "tests/core/sim/PtyClient.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quelvo::sim {
namespace {

using quelvo::test::WaitUntil;
using test::PtyClient;

UnitConfig Speaking(Protocol protocol, std::filesystem::path link = {}) {
    UnitConfig config;
    config.protocol = protocol;
    config.link = std::move(link);
    return config;
}

TEST(ControllerOnTerminal, Gs232RepliesToMergedAndSplitWrites) {
    SimulatedUnit unit(Speaking(Protocol::gs232b));
    ASSERT_TRUE(unit.start()) << unit.errorText();
    PtyClient client(unit.devicePath());
    ASSERT_TRUE(client.send("C\rB\r"));
    EXPECT_EQ(client.readLine(), "AZ=180\r\n");
    EXPECT_EQ(client.readLine(), "EL=000\r\n");
    ASSERT_TRUE(client.send("C"));
    EXPECT_EQ(client.ask("2\r"), "AZ=180  EL=000\r\n");
    EXPECT_EQ(unit.snapshot().count('C'), 2u);
    EXPECT_EQ(unit.snapshot().count('B'), 1u);
}

TEST(ControllerOnTerminal, Rot2ProgRepliesToMergedAndSplitPackets) {
    SimulatedUnit unit(Speaking(Protocol::rot2prog));
    ASSERT_TRUE(unit.start()) << unit.errorText();
    PtyClient client(unit.devicePath());
    ASSERT_TRUE(client.send(test::rot2progStatus + test::rot2progStatus));
    EXPECT_EQ(client.read(24), test::rot2progAt180 + test::rot2progAt180);
    ASSERT_TRUE(client.send(test::rot2progStatus.substr(0, 5)));
    ASSERT_TRUE(client.send(test::rot2progStatus.substr(5)));
    EXPECT_EQ(client.read(12), test::rot2progAt180);
}

TEST(ControllerOnTerminal, SnapshotShowsBothAxesAndEveryStop) {
    SimulatedUnit unit(Speaking(Protocol::gs232a));
    ASSERT_TRUE(unit.start()) << unit.errorText();
    PtyClient client(unit.devicePath());
    ASSERT_TRUE(client.send("W180 010\rA\rS\r"));
    ASSERT_TRUE(WaitUntil([&] { return unit.snapshot().count('S') == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return !unit.snapshot().turning; }));
    const UnitSnapshot shot = unit.snapshot();
    EXPECT_GT(shot.elevationDegrees, 0.0);
    EXPECT_EQ(shot.stops, 2u);
    EXPECT_EQ(shot.lastCommand, 'S');
}

TEST(ControllerOnTerminal, Rot2ProgStopsCountThoughTheyHaveNoLetter) {
    SimulatedUnit unit(Speaking(Protocol::rot2prog));
    ASSERT_TRUE(unit.start()) << unit.errorText();
    PtyClient client(unit.devicePath());
    ASSERT_TRUE(client.send(test::rot2progStop));
    EXPECT_EQ(client.read(12), test::rot2progAt180);
    EXPECT_EQ(unit.snapshot().stops, 1u);
    EXPECT_EQ(unit.snapshot().lastCommand, '\0');
}

// Unlike the unit, a controller has its own power: a turn started before the unplugging goes
// on, and the client that comes back finds it still turning.
TEST(ControllerOnTerminal, UnpluggedItCarriesOn) {
    quelvo::test::TempFolder folder("quelvo-sim");
    SimulatedUnit unit(Speaking(Protocol::gs232a, folder / "rotator"));
    ASSERT_TRUE(unit.start()) << unit.errorText();
    {
        PtyClient client(unit.linkPath());
        ASSERT_TRUE(client.send("R\r"));
        ASSERT_TRUE(WaitUntil([&] { return unit.snapshot().drive == Drive::right; }));
    }
    unit.hangUp();
    EXPECT_TRUE(unit.snapshot().turning);
    ASSERT_TRUE(unit.reappear()) << unit.errorText();
    PtyClient again(unit.linkPath());
    EXPECT_EQ(unit.snapshot().drive, Drive::right);
    const std::optional<std::string> reading = again.ask("C\r");
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->substr(0, 2), "+0");
    EXPECT_TRUE(unit.snapshot().turning);
}

} // namespace
} // namespace quelvo::sim
