// What an operator waits for when the turn dialog takes a callsign: the first lookup reads and
// decodes the country file (on the window's thread), each later keystroke looks the file's
// stamp up and the call in the decoded table.
// Usage: bench_country_file [cty.dat] [rounds]

#include "bench/support/Percentile.h"
#include "geo/CallsignLookup.h"
#include "geo/CountryFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int defaultRounds = 20;
constexpr const char* calls[] = {"W1AW",     "VK2ABC",   "JA1ABC/4", "EA8/DL1ABC", "3D2RA",
                                 "IT9ABC",   "KG4ABC",   "UA3ABC/9", "W1AW/MM",    "Q1ABC",
                                 "DL1ABC/P", "W1AW/KH6", "F/G3ABC",  "4U1ITU",     "VP8/G"};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    using namespace quelvo;
    const std::filesystem::path path =
        argc > 1 ? std::filesystem::path(argv[1])
                 : std::filesystem::path(QUELVO_COUNTRY_FILE_DIR) / geo::countryFileName;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : defaultRounds;

    std::vector<double> loads;
    std::shared_ptr<const geo::CountryTable> table;
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        const geo::CountryFileLoad load = geo::LoadCountryFile(path);
        loads.push_back(MillisecondsSince(start));
        if (!load.table) {
            std::fprintf(stderr, "%s\n", load.error.c_str());
            return 1;
        }
        table = load.table;
    }
    std::printf("%s: %zu entities, %zu listed calls, %zu prefixes\n", path.string().c_str(),
                table->entities.size(), table->callsigns.size(), table->prefixes.size());
    std::printf("read and decoded: median %.2f ms, slowest %.2f ms (%d rounds)\n",
                bench::Percentile(loads, 0.5), bench::Percentile(loads, 1.0), rounds);

    constexpr int lookupRounds = 20000;
    const Clock::time_point lookupStart = Clock::now();
    std::size_t found = 0;
    for (int round = 0; round < lookupRounds; ++round) {
        for (const char* call : calls) {
            found += geo::LookUpCallsign(*table, call).entity != nullptr ? 1 : 0;
        }
    }
    const double lookupNs = MillisecondsSince(lookupStart) * 1e6 /
                            (static_cast<double>(lookupRounds) * std::size(calls));
    std::printf("lookup: %.0f ns a call (%zu found of %zu)\n", lookupNs, found / lookupRounds,
                std::size(calls));

    static_cast<void>(geo::SharedCountryFile(path));
    constexpr int stampRounds = 2000;
    const Clock::time_point stampStart = Clock::now();
    for (int round = 0; round < stampRounds; ++round) {
        static_cast<void>(geo::CountryFilePath());
        static_cast<void>(geo::SharedCountryFile(path));
    }
    std::printf("a keystroke's file check (path, stamp, cached table): %.1f us\n",
                MillisecondsSince(stampStart) * 1e3 / stampRounds);
    return 0;
}
