#include "base/Win32Error.h"
#include "profile/AtomicFile.h"
#include "profile/ReadToEnd.h"
#include "profile/ReplacementPaths.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <windows.h>

namespace quelvo::profile {
namespace fs = std::filesystem;
namespace {

// Our handles share everything, so that they lock no other reader or writer out.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Nothing is renamed over a file that is open, whatever it shares. This process's reads and
// renames take turns; another program's reader (a scanner, say) is waited for this long.
constexpr std::chrono::milliseconds replaceRetryPause{5};
constexpr int replaceAttempts = 100;

std::shared_mutex& FileTurns() {
    static std::shared_mutex turns;
    return turns;
}

// What one ReadFile or WriteFile call moves at most.
constexpr std::size_t maxChunk = std::size_t{1} << 30;

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (valid()) {
            ::CloseHandle(handle_);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool close() { return ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE handle_;
};

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min(bytes.size(), maxChunk));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

bool IsAbsent(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_DIRECTORY;
}

bool HasExited(long long process) {
    const HANDLE handle = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) {
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    }
    const bool exited = ::WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    ::CloseHandle(handle);
    return exited;
}

void RemoveAbandonedTemporaries(const fs::path& target) {
    std::error_code error;
    for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const auto writer = TemporaryWriter(target, it->path());
        if (writer && *writer != ::GetCurrentProcessId() && *writer <= MAXDWORD &&
            HasExited(*writer)) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

// Overwrites the file where it is, for a folder in which nothing can be created: the new
// bytes over the old ones, the rest cut off, then flushed.
std::error_code WriteInPlace(const fs::path& file, std::string_view bytes) {
    FileHandle handle(::CreateFileW(file.c_str(), GENERIC_WRITE, shareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) {
        return base::LastWin32Error();
    }
    const bool written = WriteAll(handle.get(), bytes) && ::SetEndOfFile(handle.get()) &&
                         ::FlushFileBuffers(handle.get());
    if (!written) {
        return base::LastWin32Error();
    }
    return handle.close() ? std::error_code() : base::LastWin32Error();
}

// The attributes a replaced profile keeps; a read-only one is never replaced.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Renames the written temporary file over file in one step, so that a reader finds the old or
// the new file and never none (a replacement that keeps the old file's access rights would
// move it away first).
std::error_code MoveIntoPlace(const fs::path& temporary, const fs::path& file) {
    for (int attempt = 1;; ++attempt) {
        DWORD error = ERROR_SUCCESS;
        {
            const std::unique_lock turn(FileTurns());
            if (::MoveFileExW(temporary.c_str(), file.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                return {};
            }
            error = ::GetLastError();
        }
        const bool blocked = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
        if (!blocked || attempt == replaceAttempts) {
            return base::Win32Error(error);
        }
        ::Sleep(static_cast<DWORD>(replaceRetryPause.count()));
    }
}

} // namespace

WholeFile ReadWholeFile(const fs::path& path) {
    const std::shared_lock turn(FileTurns());
    WholeFile file;
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        file.status = IsAbsent(error) ? WholeFile::Status::absent : WholeFile::Status::unreadable;
        file.error = base::Win32Error(error);
        return file;
    }
    file.status = WholeFile::Status::unreadable;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        file.error = std::make_error_code(std::errc::is_a_directory);
        return file;
    }
    const FileHandle handle(::CreateFileW(path.c_str(), GENERIC_READ, shareAll, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!handle.valid()) {
        const DWORD error = ::GetLastError();
        if (IsAbsent(error)) {
            file.status = WholeFile::Status::absent;
        }
        file.error = base::Win32Error(error);
        return file;
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle.get(), &size)) {
        file.error = base::LastWin32Error();
        return file;
    }
    return ReadToEnd(static_cast<std::size_t>(size.QuadPart), [&](char* buffer, std::size_t size,
                                                                  std::error_code& error) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, maxChunk));
        DWORD got = 0;
        if (!::ReadFile(handle.get(), buffer, chunk, &got, nullptr)) {
            error = base::LastWin32Error();
        }
        return static_cast<std::size_t>(got);
    });
}

std::error_code ReplaceWholeFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    const fs::path file = ReplacementTarget(path, error);
    if (error) {
        return error;
    }

    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) {
        return std::make_error_code(std::errc::permission_denied);
    }
    if (exists) {
        // A file its user may not write is left alone.
        const FileHandle writable(::CreateFileW(file.c_str(), GENERIC_WRITE, shareAll, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!writable.valid() && ::GetLastError() != ERROR_SHARING_VIOLATION) {
            return base::LastWin32Error();
        }
    }

    RemoveAbandonedTemporaries(file);
    const fs::path temporary = TemporaryPath(file, ::GetCurrentProcessId());
    FileHandle handle(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) {
        const DWORD refused = ::GetLastError();
        return exists && refused == ERROR_ACCESS_DENIED ? WriteInPlace(file, bytes)
                                                        : base::Win32Error(refused);
    }
    if (!(WriteAll(handle.get(), bytes) && ::FlushFileBuffers(handle.get()))) {
        error = base::LastWin32Error();
    }
    if (!handle.close() && !error) {
        error = base::LastWin32Error();
    }
    if (!error && exists && (attributes & keptAttributes)) {
        ::SetFileAttributesW(temporary.c_str(), attributes & keptAttributes);
    }
    if (!error) {
        error = MoveIntoPlace(temporary, file);
    }
    if (error) {
        ::DeleteFileW(temporary.c_str());
        return error;
    }
    return {};
}

} // namespace quelvo::profile
