/*
 * Runs one thread per open port in a loop: call the watch, wait on the port, then feed what
 * arrived through the line assembler to the reply parser. The watch's answer sets the next wait's
 * limit, and a wake ends that wait early for a new watch or a stop. The loop ends on a stop or a
 * hang-up, and only the hang-up is reported.
 */
#include "link/ReaderThread.h"

#include "base/ThreadName.h"
#include "link/LineAssembler.h"
#include "link/LinkLog.h"
#include "link/PortWait.h"
#include "link/ReplyLine.h"

#include <array>
#include <optional>

namespace quelvo::link {

namespace {

// Bytes taken from the driver per read; the assembler still frames them one by one.
constexpr std::size_t readChunk = 256;

} // namespace

std::unique_ptr<ReaderThread> ReaderThread::start(PortHandle port, int degreeSelector,
                                                  control::MainState& state, ReaderEvents& events,
                                                  std::function<void()> onHangUp,
                                                  std::function<bool()> onWatch, int& error) {
    auto wait = MakePortWait(port, error);
    if (!wait) {
        return nullptr;
    }
    return std::unique_ptr<ReaderThread>(new ReaderThread(
        std::move(wait), degreeSelector, state, events, std::move(onHangUp), std::move(onWatch)));
}

// The thread starts inside the initializer list, so thread_ must stay the last member: the loop
// uses all the others at once.
ReaderThread::ReaderThread(std::unique_ptr<PortWait> wait, int degreeSelector,
                           control::MainState& state, ReaderEvents& events,
                           std::function<void()> onHangUp, std::function<bool()> onWatch)
    : wait_(std::move(wait)), degreeSelector_(degreeSelector), state_(state), events_(events),
      onHangUp_(std::move(onHangUp)), onWatch_(std::move(onWatch)),
      thread_([this] { ReaderThreadProc(); }) {
    base::NameThread(thread_, "quelvo-reader");
}

ReaderThread::~ReaderThread() {
    stop();
}

void ReaderThread::watch() {
    wait_->wake();
}

void ReaderThread::stop() {
    // After a join the thread is no longer joinable, so the destructor may follow an explicit
    // stop().
    if (!thread_.joinable()) {
        return;
    }
    // The flag is set before the wake, so the reader that wakes finds it and does not go back to
    // sleep.
    stopping_.store(true);
    wait_->wake();
    thread_.join();
}

void ReaderThread::ReaderThreadProc() {
    LineAssembler assembler;
    std::array<char, readChunk> bytes;
    for (;;) {
        // Replies arrive only while the window thread polls; the watch must not wait for them.
        const bool watching = onWatch_();
        const PortRead got =
            wait_->read(bytes, watching ? std::optional(watchInterval) : std::nullopt);
        // Looked at before the result: bytes read during a stop are dropped, and a hang-up then is
        // not reported.
        if (stopping_.load()) {
            return;
        }
        if (got.kind == PortRead::Kind::hungUp) {
            break;
        }
        if (got.kind == PortRead::Kind::bytes) {
            assembler.feed({bytes.data(), got.size}, [&](std::string_view line) {
                base::log::Debug(linkLog) << "received " << line;
                ProcessReplyLine(line, degreeSelector_, state_, events_);
            });
        }
    }
    // Still on the reader's thread, so the callback must not call stop(), which would make the
    // thread join itself.
    onHangUp_();
}

} // namespace quelvo::link
