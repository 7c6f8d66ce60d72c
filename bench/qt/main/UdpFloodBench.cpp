// Logging programs' UDP datagrams against the running window: the real main window
// (offscreen), its serial link to the simulated unit on a pseudo-terminal, and its N1MM and
// PST listeners on loopback. First stops paced within the rate limit: the time from a
// datagram to the stop command on the line (median, p99). Then a flood, half of it malformed,
// spread over ten seconds: the polls on the line per second before and during it, the
// commands it led to, and whether a malformed one turned (the malformed aim at 270 degrees,
// right of the unit; the valid at 90, left of it, so a malformed turn shows as an 'R').
// Usage: bench_udp_flood [paced stops] [flood datagrams]

#include "base/Log.h"
#include "profile/Profile.h"
#include "qt/common/QtMessageSink.h"
#include "qt/main/MainWindow.h"
#include "sim/SimulatedUnit.h"
#include "tests/core/net/UdpPeer.h"
#include "tests/qt/main/WindowFolder.h"

#include <QApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace quelvo;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto startDeadline = 20s;
// Two paced datagrams are further apart than the listener's refill period.
constexpr auto stopPace = 60ms;
constexpr auto floodLength = 10s;
constexpr auto baselineLength = 3s;
constexpr unsigned seed = 20261216;

const std::vector<std::string> validDatagrams{
    "<PST><AZIMUTH>90</AZIMUTH></PST>",
    "<N1MMRotor><rotor>Q</rotor><goazi>80.0</goazi><offset>10.0</offset>"
    "<bidirectional>0</bidirectional><freqband>14</freqband></N1MMRotor>",
};

// Each would turn to 270 degrees if it were taken.
const std::vector<std::string> malformedDatagrams{
    "<PST><AZIMUTH>270</AZIMUTH><STOP>x</STOP></PST>",
    "<PST><AZIMUTH>270</AZIMUTH>",
    "<PST><AZIMUTH>270x</AZIMUTH></PST>",
    "<PST><AZIMUTH>270</AZIMUTH><AZIMUTH>nan</AZIMUTH></PST>",
    "<PST><AZIMUTH>270</AZIMUTH>" + std::string(1100, ' ') + "</PST>",
    "<N1MMRotor><rotor>Q</rotor><goazi>270</goazi><offset>inf</offset></N1MMRotor>",
    "<N1MMRotor><rotor>Q</rotor><goazi>270</goazi>",
    "<N1MMRotor v=\"1\"><rotor>Q</rotor><goazi>270</goazi></N1MMRotor>",
};

// Counts the listeners' warnings instead of printing each.
class CountingSink final : public base::log::Sink {
public:
    bool enabled(const base::log::Category&, base::log::Level level) const override {
        return level == base::log::Level::warning;
    }
    void write(const base::log::Category&, base::log::Level, std::string_view) override {
        ++warnings;
    }
    std::atomic<int> warnings{0};
};

template <class Condition> bool SpinUntil(Condition condition, Clock::duration limit) {
    const auto end = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() >= end) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

void SpinFor(Clock::duration length) {
    SpinUntil([] { return false; }, length);
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

std::string ProfileText(std::uint16_t pstPort, std::uint16_t n1mmPort) {
    return "[Settings]\ncom_p=1\n[Read]\nperiod=1\n[EQU]\na0=0\na1=0.3515625\n"
           "[CompenEquation]\nN=0\n[AZ]\nmin=0\nmax=1023\n[ObjectAD]\nth=10\n"
           "[PstUdp]\nenabled=1\nport=" +
           std::to_string(pstPort) +
           "\n[N1MM]\nenabled=1\nheading=\nport=" + std::to_string(n1mmPort) + "\n";
}

std::uint16_t FreeUdpPort() {
    const net::test::UdpPeer probe;
    return probe.port();
}

} // namespace

int main(int argc, char** argv) {
    const int stops = argc > 1 ? std::atoi(argv[1]) : 200;
    const int floodSize = argc > 2 ? std::atoi(argv[2]) : 10000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CountingSink sink;
    const base::log::ScopedSink quiet(sink);

    test::WindowFolder folder;
    const std::uint16_t pstPort = FreeUdpPort();
    const std::uint16_t n1mmPort = FreeUdpPort();
    if (!folder.isValid() || !folder.writeProfile(ProfileText(pstPort, n1mmPort))) {
        std::fprintf(stderr, "no folder for the profile\n");
        return 1;
    }
    quelvo::profile::Profile profile(folder.profilePath());
    qt::QtMessageSink messages;
    messages.setRecorder([](qt::QtMessageSink::Kind, std::string_view text, std::string_view) {
        std::fprintf(stderr, "message: %.*s\n", static_cast<int>(text.size()), text.data());
    });
    sim::SimulatedUnit unit(folder.linearUnit(6.0));
    if (!unit.start()) {
        std::fprintf(stderr, "simulated unit: %s\n", unit.errorText().c_str());
        return 1;
    }
    qt::MainWindow window(profile, messages);
    window.setDeviceOverride("COM2", unit.linkPath());
    window.start();
    if (!SpinUntil([&] { return window.state().currentAd > 500; }, startDeadline)) {
        std::fprintf(stderr, "the window never read the unit\n");
        return 1;
    }
    net::test::UdpPeer logger;

    // Paced stops: datagram to 'A' on the line.
    std::vector<double> latencies;
    for (int i = 0; i < stops; ++i) {
        const auto before = unit.snapshot().count('A');
        const auto sent = Clock::now();
        logger.sendTo(i % 2 == 0 ? pstPort : n1mmPort,
                      i % 2 == 0 ? "<PST><STOP>1</STOP></PST>"
                                 : "<N1MMRotor><stop><rotor>Q</rotor></stop></N1MMRotor>");
        if (SpinUntil([&] { return unit.snapshot().count('A') > before; }, startDeadline)) {
            latencies.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        }
        SpinFor(stopPace);
    }
    std::printf("paced stops: %zu of %d reached the line; datagram to command: median %.2f ms, "
                "p99 %.2f ms\n",
                latencies.size(), stops, Percentile(latencies, 0.5), Percentile(latencies, 0.99));

    // Polls before the flood.
    const auto pollsBefore = unit.snapshot().count('C');
    SpinFor(baselineLength);
    const double baselineRate = static_cast<double>(unit.snapshot().count('C') - pollsBefore) /
                                std::chrono::duration<double>(baselineLength).count();

    std::vector<std::pair<std::uint16_t, std::string>> flood;
    std::mt19937 random(seed);
    for (int i = 0; i < floodSize; ++i) {
        const auto& pool = i % 2 == 0 ? validDatagrams : malformedDatagrams;
        const std::string& datagram = pool[random() % pool.size()];
        flood.emplace_back(datagram.starts_with("<PST") ? pstPort : n1mmPort, datagram);
    }
    std::shuffle(flood.begin(), flood.end(), random);

    const auto atFlood = unit.snapshot();
    const int warningsBefore = sink.warnings;
    std::atomic<bool> sending{true};
    const auto floodStep =
        std::chrono::duration_cast<std::chrono::microseconds>(floodLength) / flood.size();
    const auto floodStart = Clock::now();
    std::thread sender([&] {
        net::test::UdpPeer flooder;
        for (std::size_t i = 0; i < flood.size(); ++i) {
            std::this_thread::sleep_until(floodStart + floodStep * i);
            flooder.sendTo(flood[i].first, flood[i].second);
        }
        sending = false;
    });
    SpinUntil([&] { return !sending; }, floodLength * 2);
    const double floodSeconds = std::chrono::duration<double>(Clock::now() - floodStart).count();
    sender.join();
    SpinFor(1s);
    const auto afterFlood = unit.snapshot();
    const auto during = [&](char letter) {
        return afterFlood.count(letter) - atFlood.count(letter);
    };
    std::printf("flood: %d datagrams (half malformed) in %.1f s\n", floodSize, floodSeconds);
    std::printf("polls on the line: %.1f per second before, %.1f during\n", baselineRate,
                static_cast<double>(during('C')) / floodSeconds);
    std::printf("commands from the flood: L %llu, R %llu (malformed turns), A %llu; "
                "warnings logged %d\n",
                static_cast<unsigned long long>(during('L')),
                static_cast<unsigned long long>(during('R')),
                static_cast<unsigned long long>(during('A')), sink.warnings - warningsBefore);
    return during('R') == 0 ? 0 : 2;
}
