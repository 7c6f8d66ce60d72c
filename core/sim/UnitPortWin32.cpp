#include "base/Win32Error.h"
#include "sim/UnitPort.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <utility>
#include <windows.h>

namespace quelvo::sim {

namespace {

constexpr DWORD pipeBufferBytes = 4096;

// A new name each time, so a unit that reappears is a new device, as a replugged adapter is.
std::wstring FreshPipeName() {
    static std::atomic<unsigned> made{0};
    return L"\\\\.\\pipe\\quelvo-sim-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
           std::to_wstring(++made);
}

// One instance of a byte pipe that one client at a time opens as its port. Its overlapped
// connect or read and its overlapped write are kept outstanding across waits; the serving
// thread sleeps on them and on an event that wake() sets. A client that closes its end is let
// go, and the pipe listens for the next one.
class PipePort final : public UnitPort {
public:
    PipePort(std::filesystem::path name, HANDLE pipe, HANDLE ioDone, HANDLE writeDone, HANDLE wake)
        : name_(std::move(name)), pipe_(pipe), ioDone_(ioDone), writeDone_(writeDone), wake_(wake) {
    }
    ~PipePort() override {
        finish(io_ != Io::none, ioOverlapped_);
        finish(writePending_, writeOverlapped_);
        ::CloseHandle(pipe_);
        ::CloseHandle(ioDone_);
        ::CloseHandle(writeDone_);
        ::CloseHandle(wake_);
    }
    PipePort(const PipePort&) = delete;
    PipePort& operator=(const PipePort&) = delete;

    const std::filesystem::path& devicePath() const override { return name_; }

    Ready wait(bool wantWrite, std::optional<std::chrono::milliseconds> timeout) override {
        if (!startIo()) {
            return {true, false, false};
        }
        if (Ready ready = readiness(wantWrite); ready.readable || ready.writable) {
            return ready;
        }
        const std::array<HANDLE, 3> events{wake_, ioDone_, writeDone_};
        const DWORD count = writePending_ ? 3 : 2;
        const DWORD limit = timeout ? static_cast<DWORD>(timeout->count()) : INFINITE;
        switch (::WaitForMultipleObjects(count, events.data(), FALSE, limit)) {
        case WAIT_OBJECT_0:
            return {true, false, false};
        case WAIT_OBJECT_0 + 1:
            ioEnded();
            break;
        case WAIT_OBJECT_0 + 2:
            writeEnded();
            break;
        case WAIT_TIMEOUT:
            break;
        default:
            return {true, false, false};
        }
        return readiness(wantWrite);
    }

    std::size_t read(std::span<char> buffer) override {
        const std::size_t size = std::min<std::size_t>(got_ - taken_, buffer.size());
        std::memcpy(buffer.data(), received_.data() + taken_, size);
        taken_ += size;
        return size;
    }

    std::size_t write(std::string_view bytes) override {
        if (!connected_) {
            return bytes.size();
        }
        if (writePending_) {
            return 0;
        }
        const std::size_t size = std::min(bytes.size(), sending_.size());
        std::memcpy(sending_.data(), bytes.data(), size);
        writeOverlapped_ = OVERLAPPED{};
        writeOverlapped_.hEvent = writeDone_;
        // Done at once or later, the event tells; a refused write means the client has gone.
        writePending_ = ::WriteFile(pipe_, sending_.data(), static_cast<DWORD>(size), nullptr,
                                    &writeOverlapped_) ||
                        ::GetLastError() == ERROR_IO_PENDING;
        return size;
    }

    void wake() override { ::SetEvent(wake_); }

private:
    enum class Io { none, connecting, reading };

    Ready readiness(bool wantWrite) const {
        return {false, taken_ < got_, wantWrite && (!connected_ || !writePending_)};
    }

    // Listens for a client, or reads from the one connected once its last bytes are taken.
    // False when the pipe refuses to listen.
    bool startIo() {
        while (io_ == Io::none && taken_ == got_) {
            ioOverlapped_ = OVERLAPPED{};
            ioOverlapped_.hEvent = ioDone_;
            if (connected_) {
                startRead();
            } else if (!listen()) {
                return false;
            }
        }
        return true;
    }

    bool listen() {
        if (::ConnectNamedPipe(pipe_, &ioOverlapped_)) {
            connected_ = true;
            return true;
        }
        switch (::GetLastError()) {
        case ERROR_IO_PENDING:
            io_ = Io::connecting;
            return true;
        case ERROR_PIPE_CONNECTED:
            connected_ = true;
            return true;
        case ERROR_NO_DATA:
            // A client that came and went before the listen: listen again.
            return ::DisconnectNamedPipe(pipe_);
        default:
            return false;
        }
    }

    void startRead() {
        got_ = 0;
        taken_ = 0;
        // Done at once or later, the event tells.
        if (::ReadFile(pipe_, received_.data(), static_cast<DWORD>(received_.size()), nullptr,
                       &ioOverlapped_) ||
            ::GetLastError() == ERROR_IO_PENDING) {
            io_ = Io::reading;
        } else {
            clientLeft();
        }
    }

    void ioEnded() {
        DWORD size = 0;
        const bool done = ::GetOverlappedResult(pipe_, &ioOverlapped_, &size, FALSE);
        const Io ended = std::exchange(io_, Io::none);
        if (ended == Io::connecting) {
            connected_ = done;
            if (!done) {
                ::DisconnectNamedPipe(pipe_);
            }
        } else if (done) {
            got_ = size;
        } else {
            clientLeft();
        }
    }

    void writeEnded() {
        DWORD size = 0;
        static_cast<void>(::GetOverlappedResult(pipe_, &writeOverlapped_, &size, FALSE));
        writePending_ = false;
    }

    void clientLeft() {
        finish(writePending_, writeOverlapped_);
        writePending_ = false;
        ::DisconnectNamedPipe(pipe_);
        connected_ = false;
        got_ = 0;
        taken_ = 0;
    }

    // An operation's buffer and OVERLAPPED must outlive it: cancel it and wait for its end.
    void finish(bool pending, OVERLAPPED& operation) {
        if (pending) {
            ::CancelIoEx(pipe_, &operation);
            DWORD ignored = 0;
            static_cast<void>(::GetOverlappedResult(pipe_, &operation, &ignored, TRUE));
        }
    }

    std::filesystem::path name_;
    HANDLE pipe_;
    HANDLE ioDone_;
    HANDLE writeDone_;
    HANDLE wake_;
    // The listen or the read under way.
    Io io_ = Io::none;
    OVERLAPPED ioOverlapped_{};
    OVERLAPPED writeOverlapped_{};
    bool writePending_ = false;
    bool connected_ = false;
    DWORD got_ = 0;
    std::size_t taken_ = 0;
    std::array<char, 256> received_{};
    std::array<char, pipeBufferBytes> sending_{};
};

} // namespace

std::unique_ptr<UnitPort> MakeUnitPort(const std::filesystem::path& link, std::string& whyNot) {
    if (!link.empty()) {
        whyNot = link.string() + ": a link to the unit is made on POSIX only";
        return nullptr;
    }
    const std::wstring name = FreshPipeName();
    const HANDLE pipe = ::CreateNamedPipeW(
        name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1,
        pipeBufferBytes, pipeBufferBytes, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        whyNot = "CreateNamedPipe: " + base::SystemErrorText(::GetLastError());
        return nullptr;
    }
    std::array<HANDLE, 3> events{};
    for (std::size_t at = 0; at < events.size(); ++at) {
        // The last, the wake, resets itself: wakes do not pile up.
        events[at] = ::CreateEventW(nullptr, at + 1 < events.size(), FALSE, nullptr);
        if (events[at] == nullptr) {
            whyNot = "CreateEvent: " + base::SystemErrorText(::GetLastError());
            for (std::size_t made = 0; made < at; ++made) {
                ::CloseHandle(events[made]);
            }
            ::CloseHandle(pipe);
            return nullptr;
        }
    }
    return std::make_unique<PipePort>(name, pipe, events[0], events[1], events[2]);
}

} // namespace quelvo::sim
