// bench_rotator_far_end PROTOCOL LINK LOG
// The far end of a line for bench_rotator and ComReadBaseline under Wine: plays the controller
// (unit, gs232b or rot2prog) on a pseudo-terminal that LINK points at, which the script maps to
// a COM port of the Wine prefix, and appends every reply written and every command received to
// LOG as it happens (LineEvent.h), for the program under Wine to read back. Runs until it is
// ended by a signal.
#include "bench/core/rotator/ControllerPlayer.h"
#include "bench/core/rotator/LineEvent.h"
#include "sim/DeviceProtocols.h"

#include <csignal>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    using namespace quelvo;
    const auto protocol = argc == 4 ? sim::ProtocolNamed(argv[1]) : std::nullopt;
    if (!protocol) {
        std::fprintf(stderr, "usage: bench_rotator_far_end unit|gs232b|rot2prog LINK LOG\n");
        return 2;
    }
    std::FILE* log = std::fopen(argv[3], "a");
    if (log == nullptr) {
        std::perror(argv[3]);
        return 1;
    }
    // Waited for here, so that the player ends, and its link goes, on the way out of main.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    {
        const bench::ControllerPlayer player(*protocol, argv[2],
                                             [log](const bench::LineEvent& event) {
                                                 const std::string line = bench::LogLine(event);
                                                 std::fwrite(line.data(), 1, line.size(), log);
                                                 // Read back while the program under Wine runs.
                                                 std::fflush(log);
                                             });
        int signal = 0;
        sigwait(&ending, &signal);
    }
    std::fclose(log);
    return 0;
}
