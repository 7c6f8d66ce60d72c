// ComReadBaseline [READINGS [COMMANDS]]
// The system's own cost of a serial line, beside bench_rotator's figures on the same COM port
// (under Wine: the pseudo-terminal, wineserver and ReadFile): nothing of Quelvo between the
// port and the clock, only CreateFile, ReadFile and WriteFile. The unit's far end is played on
// the Linux side (ControllerLine.h), which tells when it wrote each reply and read each command.
//  - reply to ReadFile: after "C\n", from the far end's write of the AD reply to the return of
//    the ReadFile that brings its line feed, median and p99 over READINGS (default 300), read
//    two ways: ReadFile in a loop that returns at once with what is there (the soonest a
//    program can see the bytes), and ReadFile that waits for the first byte and ends at a gap
//    of 1 ms after the last (a reader that waits without spinning, as Quelvo's link does). Wine
//    does not end a read at the first byte when the total time-out is set to do so: it waits for
//    the whole time-out.
//  - WriteFile to line: from the call of WriteFile with "R\n" or "A\n" to the far end's read of
//    its last byte: median and p99 over COMMANDS of each (default 100).
#include "bench/core/rotator/ControllerLine.h"
#include "bench/core/rotator/WallClock.h"
#include "bench/support/Percentile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <windows.h>

namespace {

using namespace quelvo;
using namespace std::chrono_literals;

constexpr auto lineDeadline = 2s;
constexpr int defaultReadings = 300;
constexpr int defaultCommands = 100;
// A waiting read ends this long after the last byte.
constexpr DWORD readGapMilliseconds = 1;
constexpr double nanosecondsPerMicrosecond = 1000.0;

[[noreturn]] void Fail(const char* what) {
    std::printf("%s failed: error %lu\n", what, ::GetLastError());
    std::exit(1);
}

// How a read waits.
enum class ReadMode { atOnce, gapEnded };

HANDLE OpenPort(int comPortNumber) {
    const std::wstring name = L"\\\\.\\COM" + std::to_wstring(comPortNumber + 1);
    const HANDLE port = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (port == INVALID_HANDLE_VALUE) {
        Fail("CreateFile");
    }
    if (!::PurgeComm(port, PURGE_RXCLEAR | PURGE_TXCLEAR)) {
        Fail("PurgeComm");
    }
    return port;
}

void SetReadMode(HANDLE port, ReadMode mode) {
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = mode == ReadMode::atOnce ? MAXDWORD : readGapMilliseconds;
    if (!::SetCommTimeouts(port, &timeouts)) {
        Fail("SetCommTimeouts");
    }
}

void Write(HANDLE port, std::string_view bytes) {
    DWORD written = 0;
    if (!::WriteFile(port, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
        Fail("WriteFile");
    }
}

// The AD value of the next reply line, and when its line feed was read; nothing by the deadline.
struct ReadLine {
    int ad = 0;
    std::int64_t at = 0;
};
std::optional<ReadLine> ReadReply(HANDLE port) {
    const std::int64_t deadline =
        bench::WallNanoseconds() + std::chrono::nanoseconds(lineDeadline).count();
    std::string line;
    while (bench::WallNanoseconds() < deadline) {
        char bytes[64];
        DWORD read = 0;
        if (!::ReadFile(port, bytes, sizeof bytes, &read, nullptr)) {
            Fail("ReadFile");
        }
        const std::int64_t at = bench::WallNanoseconds();
        line.append(bytes, read);
        if (!line.empty() && line.back() == '\n') {
            return ReadLine{std::atoi(line.c_str() + line.find('=') + 1), at};
        }
    }
    return std::nullopt;
}

double Microseconds(std::int64_t from, std::int64_t to) {
    return static_cast<double>(to - from) / nanosecondsPerMicrosecond;
}

void Print(const char* what, const std::vector<double>& sample, int lost) {
    std::printf("%s: median %.1f us, p99 %.1f us (%zu, %d lost)\n", what,
                bench::Percentile(sample, 0.5), bench::Percentile(sample, 0.99), sample.size(),
                lost);
}

// Polls one reading at a time, read as mode says.
std::vector<ReadLine> TakeReplies(HANDLE port, ReadMode mode, int readings) {
    SetReadMode(port, mode);
    std::vector<ReadLine> replies;
    for (int i = 0; i < readings; ++i) {
        Write(port, "C\n");
        if (const auto reply = ReadReply(port)) {
            replies.push_back(*reply);
        }
    }
    return replies;
}

// The far end's write of each reply to the read of its line feed.
void PrintReplies(const char* how, const bench::ControllerLine& line,
                  const std::vector<ReadLine>& replies, int readings) {
    const std::vector<bench::LineEvent> events = line.events();
    std::vector<double> toRead;
    int lost = readings - static_cast<int>(replies.size());
    for (const ReadLine& reply : replies) {
        if (const auto written = bench::ReplyWritten(events, reply.ad, reply.at)) {
            toRead.push_back(Microseconds(*written, reply.at));
        } else {
            ++lost;
        }
    }
    Print(how, toRead, lost);
}

} // namespace

int main(int argc, char** argv) {
    const int readings = argc > 1 ? std::atoi(argv[1]) : defaultReadings;
    const int commands = argc > 2 ? std::atoi(argv[2]) : defaultCommands;
    const bench::ControllerLine line(sim::Protocol::unit);
    const HANDLE port = OpenPort(line.comPortNumber());

    const std::vector<ReadLine> atOnce = TakeReplies(port, ReadMode::atOnce, readings);
    const std::vector<ReadLine> gapEnded = TakeReplies(port, ReadMode::gapEnded, readings);
    std::vector<double> toLine;
    int commandsLost = 0;
    for (int i = 0; i < commands; ++i) {
        for (const auto& [command, awaited] : {std::pair{"R\n", bench::Awaited::turnRight},
                                               std::pair{"A\n", bench::Awaited::stop}}) {
            const std::int64_t called = bench::WallNanoseconds();
            Write(port, command);
            if (const auto received = line.waitForCommand(awaited, called, lineDeadline)) {
                toLine.push_back(Microseconds(called, *received));
            } else {
                ++commandsLost;
            }
        }
    }
    ::CloseHandle(port);

    // Every reply was logged before the last command was.
    PrintReplies("reply to ReadFile", line, atOnce, readings);
    PrintReplies("reply to ReadFile ended by a 1 ms gap", line, gapEnded, readings);
    Print("WriteFile to line", toLine, commandsLost);
    return 0;
}
