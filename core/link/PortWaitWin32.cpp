#include "link/PortWait.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <windows.h>

namespace quelvo::link {

namespace {

// An overlapped read kept outstanding across waits, and an event that wake() sets; the
// thread sleeps on both. A read that the wait gives up on stays outstanding for the next one.
class OverlappedWait final : public PortWait {
public:
    OverlappedWait(HANDLE port, HANDLE readDone, HANDLE wake)
        : port_(port), readDone_(readDone), wake_(wake) {}
    ~OverlappedWait() override {
        if (pending_) {
            ::CancelIoEx(port_, &read_);
            DWORD ignored = 0;
            static_cast<void>(::GetOverlappedResult(port_, &read_, &ignored, TRUE));
        }
        ::CloseHandle(readDone_);
        ::CloseHandle(wake_);
    }
    OverlappedWait(const OverlappedWait&) = delete;
    OverlappedWait& operator=(const OverlappedWait&) = delete;

    PortRead read(std::span<char> buffer,
                  std::optional<std::chrono::milliseconds> timeout) override {
        if (taken_ < got_) {
            return handOver(buffer);
        }
        if (!pending_ && !startRead()) {
            return {PortRead::Kind::hungUp};
        }
        if (pending_) {
            const std::array<HANDLE, 2> events{readDone_, wake_};
            const DWORD limit = timeout ? static_cast<DWORD>(timeout->count()) : INFINITE;
            const DWORD woke = ::WaitForMultipleObjects(events.size(), events.data(), FALSE, limit);
            if (woke == WAIT_OBJECT_0 + 1) {
                return {PortRead::Kind::woken};
            }
            if (woke == WAIT_TIMEOUT) {
                return {PortRead::Kind::timedOut};
            }
            if (woke != WAIT_OBJECT_0) {
                return {PortRead::Kind::hungUp};
            }
            pending_ = false;
            if (!::GetOverlappedResult(port_, &read_, &got_, FALSE)) {
                return {PortRead::Kind::hungUp};
            }
        }
        // An empty read (a purge) brings nothing: the caller waits again.
        if (got_ == 0) {
            return {PortRead::Kind::timedOut};
        }
        return handOver(buffer);
    }

    void wake() override { ::SetEvent(wake_); }

private:
    // What the last read brought, as much as fits; the rest goes at the next call.
    PortRead handOver(std::span<char> buffer) {
        const std::size_t size = std::min<std::size_t>(got_ - taken_, buffer.size());
        std::memcpy(buffer.data(), bytes_.data() + taken_, size);
        taken_ += size;
        return {PortRead::Kind::bytes, size};
    }

    // False when the device refuses the read: it is gone.
    bool startRead() {
        read_ = OVERLAPPED{};
        read_.hEvent = readDone_;
        got_ = 0;
        taken_ = 0;
        if (::ReadFile(port_, bytes_.data(), static_cast<DWORD>(bytes_.size()), &got_, &read_)) {
            return true;
        }
        if (::GetLastError() != ERROR_IO_PENDING) {
            return false;
        }
        pending_ = true;
        return true;
    }

    HANDLE port_;
    HANDLE readDone_;
    HANDLE wake_;
    OVERLAPPED read_{};
    bool pending_ = false;
    DWORD got_ = 0;
    std::size_t taken_ = 0;
    std::array<char, 256> bytes_{};
};

} // namespace

std::unique_ptr<PortWait> MakePortWait(PortHandle port, int& error) {
    const HANDLE readDone = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const HANDLE wake = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (readDone == nullptr || wake == nullptr) {
        error = static_cast<int>(::GetLastError());
        if (readDone != nullptr) {
            ::CloseHandle(readDone);
        }
        return nullptr;
    }
    return std::make_unique<OverlappedWait>(reinterpret_cast<HANDLE>(port), readDone, wake);
}

} // namespace quelvo::link
