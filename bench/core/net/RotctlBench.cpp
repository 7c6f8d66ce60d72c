// Round-trip time of "p" from a loopback client, beside Hamlib's rotctld -m 1 in the same
// run: our server with this thread (standing for the window's) free to run its events, and
// with it blocked 200 ms at a time, as a reversal's pause blocks it.
// Usage: bench_rotctl [requests]

#include "net/rotctl/RotctlServer.h"
#include "rotator/Rotator.h"
#include "rotator/RotatorResult.h"
#include "tests/support/ManualDispatcher.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds startDeadline{10};
constexpr std::chrono::milliseconds windowBlock{200};
constexpr std::chrono::milliseconds windowFree{20};
constexpr int windowBlocks = 5;

class StillRotator final : public quelvo::rotator::Rotator {
public:
    double bearing() const override { return 123.0; }
    bool turning() const override { return false; }
    int turnTo(double) override { return quelvo::rotator::rprtOk; }
    std::string goTo(double) override { return {}; }
    int stop() override { return quelvo::rotator::rprtOk; }
    int park() override { return quelvo::rotator::rprtOk; }
    int move(int) override { return quelvo::rotator::rprtOk; }
    void nudge(int) override {}
    std::string info() const override { return "bench"; }
    quelvo::rotator::RotatorLimits limits() const override { return {}; }
};

int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// Microseconds of each round trip, until `requests` have been made and `more` says no
// more, or the server stopped answering.
std::vector<double> Measure(int port, int requests, const std::atomic<bool>& more) {
    std::vector<double> times;
    const int fd = Connect(port);
    if (fd < 0) {
        return times;
    }
    for (int i = 0; i < requests || more; ++i) {
        const auto start = Clock::now();
        if (::send(fd, "p\n", 2, MSG_NOSIGNAL) != 2) {
            break;
        }
        int lines = 0;
        char buffer[64];
        while (lines < 2) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) {
                ::close(fd);
                return times;
            }
            lines += static_cast<int>(std::count(buffer, buffer + got, '\n'));
        }
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ::close(fd);
    return times;
}

void Report(const char* name, std::vector<double> times) {
    if (times.empty()) {
        std::printf("%-30s no answers\n", name);
        return;
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(q * times.size()))];
    };
    std::printf("%-30s n=%zu median %.1f us  p99 %.1f us  max %.1f us\n", name, times.size(),
                at(0.5), at(0.99), times.back());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int requests = argc > 1 ? std::atoi(argv[1]) : 5000;

    const std::atomic<bool> noMore{false};

    quelvo::test::ManualDispatcher window;
    StillRotator rotator;
    quelvo::net::RotctlServer server(rotator, window);
    if (!server.listen({true, "127.0.0.1", 0, 0, {}})) {
        std::fprintf(stderr, "cannot listen: %s\n", server.errorText().c_str());
        return 1;
    }
    Report("quelvo, window thread free",
           window.serve([&] { return Measure(server.serverPort(), requests, noMore); }));

    // Asks all the while this thread is blocked, and a little between the blocks.
    std::atomic<bool> blocking{true};
    auto blocked =
        std::async(std::launch::async, Measure, server.serverPort(), 0, std::cref(blocking));
    for (int i = 0; i < windowBlocks; ++i) {
        std::this_thread::sleep_for(windowBlock);
        const auto end = Clock::now() + windowFree;
        window.runUntil([&] { return Clock::now() >= end; });
    }
    blocking = false;
    Report("quelvo, window thread blocked", blocked.get());

    if (QStandardPaths::findExecutable(QStringLiteral("rotctld")).isEmpty()) {
        std::printf("rotctld -m 1: not installed\n");
        return 0;
    }
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    QProcess reference;
    reference.start(QStringLiteral("rotctld"),
                    {QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-T"),
                     QStringLiteral("127.0.0.1"), QStringLiteral("-t"), QString::number(port)});
    const auto end = Clock::now() + startDeadline;
    int fd = -1;
    while ((fd = Connect(port)) < 0 && Clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    Report("rotctld -m 1 (Hamlib 4.5)", Measure(port, requests, noMore));
    reference.terminate();
    reference.waitForFinished();
    return 0;
}
