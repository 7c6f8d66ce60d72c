/*
 * Checks opening, configuring, writing and draining a serial port against a pseudo-terminal, whose
 * far end the test reads and writes itself. Each device test opens the port by its path, requires
 * success before it uses the handle, and closes it again. The wait for an empty queue is checked
 * without a device: a counter stands for the queue, and the clock moves only when the code under
 * test pauses.
 */
#include "link/SerialPort.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace quelvo::link {
namespace {

using namespace std::chrono_literals;

// The port handle carries the file descriptor, so the tests can call termios and read on it
// directly. Use it only after checking that the open succeeded.
int FdOf(const OpenResult& result) {
    return static_cast<int>(result.port);
}

// A pseudo-terminal pair; the test plays the far end on unitSide.
class SerialPortTest : public testing::Test {
protected:
    // openpty fills in the slave's path, which the tests then open like a real device. slaveSide
    // stays open throughout, so the pair keeps an open slave end even after a test closes its
    // port.
    SerialPortTest() {
        char name[256];
        EXPECT_EQ(::openpty(&unitSide, &slaveSide, name, nullptr, nullptr), 0);
        device = name;
    }
    ~SerialPortTest() override {
        ::close(unitSide);
        ::close(slaveSide);
    }
    int unitSide = -1;
    int slaveSide = -1;
    std::filesystem::path device;
};

TEST_F(SerialPortTest, ConfiguresTheLine) {
    const OpenResult port = OpenAndConfigurePort(device);
    ASSERT_EQ(port.failure, OpenFailure::none);
    termios settings{};
    ASSERT_EQ(::tcgetattr(FdOf(port), &settings), 0);
    EXPECT_EQ(::cfgetispeed(&settings), B57600);
    EXPECT_EQ(::cfgetospeed(&settings), B57600);
    // Comparing the whole masked value with CS8 checks four things at once: eight data bits, no
    // parity, one stop bit and no hardware flow control.
    EXPECT_EQ(settings.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), static_cast<tcflag_t>(CS8));
    EXPECT_NE(settings.c_cflag & CLOCAL, 0U);
    EXPECT_NE(settings.c_cflag & CREAD, 0U);
    // These flags would swallow or change bytes on the way in: IXON takes the start and stop
    // characters out of the data, and ICRNL turns a carriage return into a line feed.
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP), 0U);
    EXPECT_EQ(settings.c_oflag & OPOST, 0U);
    // With ICANON off, bytes can be read as they come instead of waiting for a complete line. With
    // ECHO off, replies are not sent back to the unit.
    EXPECT_EQ(settings.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0U);
    ClosePort(port.port);
}

TEST_F(SerialPortTest, OpensExclusivelyUntilClosed) {
    const OpenResult first = OpenAndConfigurePort(device);
    ASSERT_EQ(first.failure, OpenFailure::none);
    const OpenResult second = OpenAndConfigurePort(device);
    EXPECT_EQ(second.failure, OpenFailure::busy);
    // A failed open hands out noPort, so the caller has nothing to close. The third open then
    // shows that closing the first one releases the claim.
    EXPECT_EQ(second.port, noPort);
    ClosePort(first.port);
    const OpenResult third = OpenAndConfigurePort(device);
    EXPECT_EQ(third.failure, OpenFailure::none);
    ClosePort(third.port);
}

TEST_F(SerialPortTest, BytesWaitingBeforeTheOpenAreFlushed) {
    ASSERT_EQ(::write(unitSide, "AD=1\n", 5), 5);
    const OpenResult port = OpenAndConfigurePort(device);
    ASSERT_EQ(port.failure, OpenFailure::none);
    char byte = 0;
    // The result -1 with EAGAIN proves two things: the earlier bytes are gone, and the descriptor
    // does not block when there is nothing to read.
    EXPECT_EQ(::read(FdOf(port), &byte, 1), -1);
    EXPECT_EQ(errno, EAGAIN);
    ClosePort(port.port);
}

TEST_F(SerialPortTest, AWriteNobodyDrainsGivesUpAtTheDeadline) {
    const OpenResult port = OpenAndConfigurePort(device);
    ASSERT_EQ(port.failure, OpenFailure::none);
    // Suspended output takes no byte at all, as a line that never drains.
    ASSERT_EQ(::tcflow(FdOf(port), TCOOFF), 0);
    EXPECT_FALSE(WriteWithDeadline(port.port, "C\n", 20ms));
    ClosePort(port.port);
}

TEST_F(SerialPortTest, AWriteReachesTheUnit) {
    const OpenResult port = OpenAndConfigurePort(device);
    ASSERT_EQ(port.failure, OpenFailure::none);
    EXPECT_TRUE(WriteWithDeadline(port.port, "R\n", 210ms));
    // Three zeroed bytes for a read of two leave a terminator in place, which EXPECT_STREQ needs.
    // The line feed arrives unchanged because output processing is off.
    char bytes[3] = {};
    EXPECT_EQ(::read(unitSide, bytes, 2), 2);
    EXPECT_STREQ(bytes, "R\n");
    ClosePort(port.port);
}

TEST_F(SerialPortTest, AnEmptyQueueIsDrainedAtOnce) {
    const OpenResult port = OpenAndConfigurePort(device);
    ASSERT_EQ(port.failure, OpenFailure::none);
    ASSERT_TRUE(WriteWithDeadline(port.port, "A\n", 210ms));
    // A pseudo-terminal hands bytes over at the write: nothing stays queued.
    EXPECT_TRUE(DrainOutput(port.port, drainLimit));
    ClosePort(port.port);
}

// A driver queue that empties by a byte per pause, on a fake clock of a millisecond a pause.
struct DrainCase {
    const char* name;
    int queued;         // bytes at the start; negative: the driver cannot tell
    bool emptiesItself; // false: a stuck adapter
    bool drained;
    // The fake time that must have passed by the return, which is also the number of pauses, as
    // each one adds a millisecond.
    std::chrono::milliseconds waited;
};

class DrainCases : public testing::TestWithParam<DrainCase> {};

// With two bytes queued, two pauses bring the counter to 0 and the clock to 2 ms. A negative count
// ends the wait at once and counts as drained, since waiting could not tell more.
TEST_P(DrainCases, WaitsForTheQueueButNeverPastTheLimit) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point now{};
    int queued = GetParam().queued;
    const bool drained = WaitForEmptyQueue([&] { return queued; }, [&] { return now; },
                                           [&] {
                                               // Time moves only here, so a wait that never paused
                                               // would never reach its limit.
                                               now += 1ms;
                                               if (GetParam().emptiesItself) {
                                                   --queued;
                                               }
                                           },
                                           drainLimit);
    EXPECT_EQ(drained, GetParam().drained);
    EXPECT_EQ(now - Clock::time_point{}, GetParam().waited);
}

// The stuck queue and the one of 1000 bytes must both return false at exactly drainLimit. The
// second one does shrink, which shows that progress does not extend the limit.
INSTANTIATE_TEST_SUITE_P(Cases, DrainCases,
                         testing::Values(DrainCase{"empty", 0, true, true, 0ms},
                                         DrainCase{"two_bytes", 2, true, true, 2ms},
                                         DrainCase{"cannot_tell", -1, false, true, 0ms},
                                         DrainCase{"stuck", 2, false, false, drainLimit},
                                         DrainCase{"longer_than_the_limit", 1000, true, false,
                                                   drainLimit}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quelvo::link
