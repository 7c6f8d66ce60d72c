// bench_link [idle seconds, default 20]
// Plays the interface unit on a line of its own (UnitLine.h) and measures, with the window's
// thread free and with it blocked 200 ms at a time:
//  - the time from writing an AD reply (its line feed included) to the new currentAd and
//    currentBearing being visible on another thread: median and 99th percentile;
//  - whether every reply's direction text reached the window;
//  - the CPU time of the whole process with the port open and the line idle.
#include "bench/core/link/UnitLine.h"
#include "bench/support/Percentile.h"
#include "bench/support/PrintedMessages.h"
#include "control/ControlPorts.h"
#include "control/MainState.h"
#include "link/SerialLink.h"
#include "profile/Profile.h"
#include "profile/ProfileKeys.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace quelvo;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int replyCount = 2000;
constexpr auto windowBlock = 200ms;
constexpr auto replyDeadline = 1s;

// The window: texts arrive as queued calls and are applied on its own thread, which may be
// busy (blocked) for a while; the reader only appends to the queue.
class QueuedWindow final : public link::ReaderEvents {
public:
    explicit QueuedWindow(std::chrono::milliseconds blockPeriod) : blockPeriod_(blockPeriod) {
        thread_ = std::thread([this] { run(); });
    }
    ~QueuedWindow() override {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void directionText(std::string_view text) override { post(std::string(text)); }
    void vLine(std::string_view text) override { post(std::string(text)); }
    void rLine(std::string_view text) override { post(std::string(text)); }
    void linkStateChanged(link::LinkState) override {}

    // Direction texts the window has applied so far.
    int applied() const { return applied_.load(); }
    void waitUntilIdle() {
        while (true) {
            {
                const std::lock_guard lock(mutex_);
                if (queue_.empty()) {
                    return;
                }
            }
            std::this_thread::sleep_for(1ms);
        }
    }

private:
    void post(std::string text) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(std::move(text));
        }
        wake_.notify_one();
    }
    void run() {
        std::vector<std::string> batch;
        while (true) {
            if (blockPeriod_.count() > 0) {
                std::this_thread::sleep_for(blockPeriod_);
            }
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return quit_ || !queue_.empty(); });
                if (quit_) {
                    return;
                }
                batch.swap(queue_);
            }
            applied_ += static_cast<int>(batch.size());
            batch.clear();
        }
    }

    std::chrono::milliseconds blockPeriod_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::string> queue_;
    bool quit_ = false;
    std::atomic<int> applied_{0};
    std::thread thread_;
};

void Measure(const char* title, std::chrono::milliseconds blockPeriod, int idleSeconds,
             profile::Profile& profile) {
    bench::UnitLine line;
    control::MainState state;
    state.equation.setLinear({0.0, 0.25});
    QueuedWindow window(blockPeriod);
    bench::PrintedMessages messages;
    link::SerialLink link(profile, state, window, messages);
    if (!line.portDevice().empty()) {
        link.setDeviceOverride("COM" + std::to_string(line.portNumber() + 1), line.portDevice());
    }
    link.OpenConfiguredPort(line.portNumber());
    if (!link.portIsOpen()) {
        std::exit(1);
    }

    std::vector<double> latencies;
    int lost = 0;
    for (int i = 0; i < replyCount; ++i) {
        // Consecutive values far apart, so each reply changes the bearing too.
        const int ad = (i % 2 == 0 ? 100 : 600) + i % 200;
        const auto written = Clock::now();
        line.write("AD=" + std::to_string(ad) + "\n");
        // Yields while it watches, so that on a small machine the reader is not starved.
        while (state.currentBearing.load() != ad / 4 && Clock::now() - written < replyDeadline) {
            std::this_thread::yield();
        }
        const auto seen = Clock::now();
        if (state.currentAd.load() != ad) {
            ++lost;
            continue;
        }
        latencies.push_back(std::chrono::duration<double, std::micro>(seen - written).count());
    }
    window.waitUntilIdle();
    std::this_thread::sleep_for(blockPeriod + 50ms);

    std::printf("== %s\n", title);
    std::printf("reply latency over %d replies: median %.1f us, p99 %.1f us, max %.1f us\n",
                replyCount, bench::Percentile(latencies, 0.5), bench::Percentile(latencies, 0.99),
                bench::Percentile(latencies, 1.0));
    std::printf("replies not seen in time: %d; direction texts applied by the window: %d of %d\n",
                lost, window.applied(), replyCount);

    const double before = bench::ProcessCpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    const double used = bench::ProcessCpuSeconds() - before;
    std::printf("CPU time with the port open and the line idle for %d s: %.1f ms\n", idleSeconds,
                used * 1000.0);
    link.close();
}

} // namespace

int main(int argc, char** argv) {
    const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 20;
    const quelvo::test::TempFolder folder("quelvo-bench");
    profile::Profile profile(folder / "quelvo.ini");
    profile.writeInt(profile::keys::degreeSelector, model::linearDegree);
    Measure("window thread free", 0ms, idleSeconds, profile);
    Measure("window thread blocked 200 ms at a time", windowBlock, idleSeconds, profile);
    return 0;
}
