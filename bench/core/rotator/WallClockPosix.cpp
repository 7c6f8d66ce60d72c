#include "bench/core/rotator/WallClock.h"

#include <ctime>

namespace quelvo::bench {

std::int64_t WallNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace quelvo::bench
