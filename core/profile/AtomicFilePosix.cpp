#include "profile/AtomicFile.h"
#include "profile/ReadToEnd.h"
#include "profile/ReplacementPaths.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace quelvo::profile {
namespace fs = std::filesystem;
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // close() can report a failed write-back; the caller must hear of it.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void RemoveAbandonedTemporaries(const fs::path& target) {
    std::error_code error;
    for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const auto writer = TemporaryWriter(target, it->path());
        if (!writer || *writer > std::numeric_limits<pid_t>::max() || *writer == ::getpid()) {
            continue;
        }
        if (::kill(static_cast<pid_t>(*writer), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

void SyncFolder(const fs::path& folder) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Overwrites the file where it is, for a folder in which nothing can be created: the new
// bytes over the old ones, the rest cut off, then flushed.
std::error_code WriteInPlace(const fs::path& file, std::string_view bytes) {
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd.valid()) {
        return LastError();
    }
    const bool written = WriteAll(fd.get(), bytes) &&
                         ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0 &&
                         ::fsync(fd.get()) == 0;
    if (!written) {
        return LastError();
    }
    return fd.close() ? std::error_code() : LastError();
}

} // namespace

WholeFile ReadWholeFile(const fs::path& path) {
    WholeFile file;
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        file.status = errno == ENOENT || errno == ENOTDIR ? WholeFile::Status::absent
                                                          : WholeFile::Status::unreadable;
        file.error = LastError();
        return file;
    }
    file.status = WholeFile::Status::unreadable;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        file.error = LastError();
        return file;
    }
    if (!S_ISREG(info.st_mode)) {
        file.error = std::make_error_code(S_ISDIR(info.st_mode) ? std::errc::is_a_directory
                                                                : std::errc::invalid_argument);
        return file;
    }
    return ReadToEnd(static_cast<std::size_t>(info.st_size),
                     [&](char* buffer, std::size_t size, std::error_code& error) {
                         for (;;) {
                             const ssize_t got = ::read(fd.get(), buffer, size);
                             if (got >= 0) {
                                 return static_cast<std::size_t>(got);
                             }
                             if (errno != EINTR) {
                                 error = LastError();
                                 return std::size_t{0};
                             }
                         }
                     });
}

std::error_code ReplaceWholeFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    const fs::path file = ReplacementTarget(path, error);
    if (error) {
        return error;
    }
    const fs::path folder = FolderOf(file);

    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        return std::make_error_code(S_ISDIR(old.st_mode) ? std::errc::is_a_directory
                                                         : std::errc::invalid_argument);
    }
    if (exists && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
        return LastError();
    }

    RemoveAbandonedTemporaries(file);
    const fs::path temporary = TemporaryPath(file, ::getpid());
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                             S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH));
    if (!fd.valid()) {
        const std::error_code refused = LastError();
        const bool folderClosed = refused == std::errc::permission_denied ||
                                  refused == std::errc::operation_not_permitted;
        return exists && folderClosed ? WriteInPlace(file, bytes) : refused;
    }
    if (exists) {
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            // Only a privileged writer can keep a foreign owner; the content matters more.
            [[maybe_unused]] const int ignored = ::fchown(fd.get(), old.st_uid, old.st_gid);
        }
        if (::fchmod(fd.get(), old.st_mode & 07777) != 0) {
            error = LastError();
        }
    }
    if (!error && !(WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0)) {
        error = LastError();
    }
    if (!fd.close() && !error) {
        error = LastError();
    }
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = LastError();
    }
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(folder);
    return {};
}

} // namespace quelvo::profile
