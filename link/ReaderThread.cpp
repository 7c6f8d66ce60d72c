#include "link/ReaderThread.h"

#include "link/LineAssembler.h"
#include "link/LinkLog.h"
#include "link/ReplyLine.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace quelvo {

namespace {

// Bytes taken from the driver per read; the assembler still frames them one by one.
constexpr std::size_t readChunk = 256;

} // namespace

std::unique_ptr<ReaderThread> ReaderThread::start(int fd, int degreeSelector, MainState& state,
                                                  ReaderEvents& events,
                                                  std::function<void()> onHangUp,
                                                  std::function<void()> onWatch) {
    const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd < 0) {
        return nullptr;
    }
    return std::unique_ptr<ReaderThread>(new ReaderThread(fd, wakeFd, degreeSelector, state, events,
                                                          std::move(onHangUp), std::move(onWatch)));
}

ReaderThread::ReaderThread(int fd, int wakeFd, int degreeSelector, MainState& state,
                           ReaderEvents& events, std::function<void()> onHangUp,
                           std::function<void()> onWatch)
    : fd_(fd), wakeFd_(wakeFd), degreeSelector_(degreeSelector), state_(state), events_(events),
      onHangUp_(std::move(onHangUp)), onWatch_(std::move(onWatch)),
      thread_([this] { ReaderThreadProc(); }) {}

ReaderThread::~ReaderThread() {
    stop();
    ::close(wakeFd_);
}

void ReaderThread::stop() {
    if (!thread_.joinable()) {
        return;
    }
    const std::uint64_t one = 1;
    static_cast<void>(::write(wakeFd_, &one, sizeof one));
    thread_.join();
}

void ReaderThread::ReaderThreadProc() {
    LineAssembler assembler;
    std::array<char, readChunk> bytes;
    std::array<pollfd, 2> waits{{{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}}};
    for (;;) {
        // Replies arrive only while the window thread polls; the watch must not wait for them.
        onWatch_();
        if (::poll(waits.data(), waits.size(), static_cast<int>(watchInterval.count())) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (waits[1].revents != 0) {
            return;
        }
        if (waits[0].revents == 0) {
            continue;
        }
        const bool hungUp = (waits[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
        // Data first: a unit that hangs up may have sent its last line just before.
        const ssize_t got = ::read(fd_, bytes.data(), bytes.size());
        if (got > 0) {
            assembler.feed({bytes.data(), static_cast<std::size_t>(got)},
                           [&](std::string_view line) {
                               log::Debug(linkLog) << "received " << line;
                               ProcessReplyLine(line, degreeSelector_, state_, events_);
                           });
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EINTR) && !hungUp) {
            continue;
        }
        // End of file, EIO or a descriptor that went bad: the device is gone.
        break;
    }
    onHangUp_();
}

} // namespace quelvo
