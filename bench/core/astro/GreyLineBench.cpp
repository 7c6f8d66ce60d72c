// What the window's thread spends each minute on the grey line: the overlay made again for a
// map of the usual sizes (the land is not drawn again). Two stations, two times of the year.
// Usage: bench_grey_line [rounds]

#include "astro/GreyLineScene.h"
#include "bench/support/Percentile.h"
#include "geo/StationProjection.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int defaultRounds = 20;

struct Case {
    const char* name;
    quelvo::geo::MapFrame frame;
};

} // namespace

int main(int argc, char** argv) {
    using namespace quelvo;
    using namespace std::chrono;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : defaultRounds;
    const Case cases[] = {
        {"Tokyo, 20000 km, 600 px", {{35.68, 139.77}, 20000, 600}},
        {"Tokyo, 20000 km, 1000 px", {{35.68, 139.77}, 20000, 1000}},
        {"Madrid, 3000 km, 1000 px", {{40.42, -3.70}, 3000, 1000}},
        {"Madrid, 500 km, 1000 px", {{40.42, -3.70}, 500, 1000}},
    };
    const system_clock::time_point times[] = {sys_days{2027y / March / 20} + 12h,
                                              sys_days{2027y / December / 21} + 18h};
    for (const Case& c : cases) {
        std::vector<double> spent;
        std::size_t rings = 0;
        for (int round = 0; round < rounds; ++round) {
            const system_clock::time_point when = times[round % 2] + minutes(round);
            const Clock::time_point start = Clock::now();
            const geo::MapScene scene = astro::GreyLineScene(c.frame, when);
            spent.push_back(duration<double, std::milli>(Clock::now() - start).count());
            rings = std::get<geo::FillArea>(scene.ops.front()).rings.size();
        }
        std::printf(
            "%s: median %.2f ms, slowest %.2f ms a renewal (%d rounds, %zu shade rectangles)\n",
            c.name, bench::Percentile(spent, 0.5), bench::Percentile(spent, 1.0), rounds, rings);
    }
    return 0;
}
