#pragma once
// The moments the benchmark compares across processes: a reply written by the far end on the
// Linux side and read by a program under Wine. Both read the system's time of day (Wine
// answers GetSystemTimePreciseAsFileTime from the same clock as Linux), so their moments
// subtract. WallClockPosix.cpp and WallClockWin32.cpp implement it; the build picks one.

#include <cstdint>

namespace quelvo::bench {

// Nanoseconds since 1970; any thread.
std::int64_t WallNanoseconds();

} // namespace quelvo::bench
