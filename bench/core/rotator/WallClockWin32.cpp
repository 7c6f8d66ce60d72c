#include "bench/core/rotator/WallClock.h"

#include <windows.h>

namespace quelvo::bench {

namespace {

// From 1601, the FILETIME's start, to 1970, in its 100 ns units.
constexpr std::int64_t unixEpoch = 116'444'736'000'000'000;

} // namespace

std::int64_t WallNanoseconds() {
    FILETIME now{};
    // The precise one: GetSystemTimeAsFileTime moves only at the system's tick.
    ::GetSystemTimePreciseAsFileTime(&now);
    const auto ticks =
        static_cast<std::int64_t>(ULARGE_INTEGER{{now.dwLowDateTime, now.dwHighDateTime}}.QuadPart);
    return (ticks - unixEpoch) * 100;
}

} // namespace quelvo::bench
