#include "profile/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quelvo {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view temporarySuffix = ".tmp";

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

// ".<name>.<pid>-<n>.tmp": the writer's process id tells whether a left-over is abandoned.
std::string TemporaryPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".";
}

fs::path TemporaryPath(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / (TemporaryPrefix(target) + std::to_string(::getpid()) + "-" +
                                   std::to_string(counter++) + std::string(temporarySuffix));
}

void RemoveAbandonedTemporaries(const fs::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    std::error_code error;
    for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(temporarySuffix)) {
            continue;
        }
        pid_t pid = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        const auto [stop, parseError] = std::from_chars(first, last, pid);
        if (parseError != std::errc{} || stop == last || *stop != '-' || pid <= 0 ||
            pid == ::getpid()) {
            continue;
        }
        if (::kill(pid, 0) != 0 && errno == ESRCH) {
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

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

} // namespace

WholeFile ReadWholeFile(const fs::path& path) {
    WholeFile file;
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        file.status = errno == ENOENT || errno == ENOTDIR ? WholeFile::Status::absent
                                                          : WholeFile::Status::unreadable;
        return file;
    }
    file.status = WholeFile::Status::unreadable;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::size_t>(info.st_size) > maxWholeFileBytes) {
        return file;
    }
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    // Read to the end even if the file grew since fstat, up to the limit.
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxWholeFileBytes) {
                return file;
            }
            bytes.resize(std::max<std::size_t>(bytes.size() * 2, 4096));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return file;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxWholeFileBytes) {
        return file;
    }
    bytes.resize(filled);
    file.status = WholeFile::Status::read;
    file.bytes = std::move(bytes);
    return file;
}

bool ReplaceWholeFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::path target = path;
    // Replace what a symbolic link points at, not the link.
    if (fs::symlink_status(path, error).type() == fs::file_type::symlink) {
        target = fs::canonical(path, error);
        if (error) {
            return false;
        }
    }
    const fs::path folder = FolderOf(target);
    const fs::path file = folder / target.filename();
    fs::create_directories(folder, error);
    if (error) {
        return false;
    }

    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0;
    if (exists &&
        (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)) {
        return false;
    }

    RemoveAbandonedTemporaries(file);
    const fs::path temporary = TemporaryPath(file);
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                             S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH));
    if (!fd.valid()) {
        return false;
    }
    bool ok = true;
    if (exists) {
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            // Only a privileged writer can keep a foreign owner; the content matters more.
            [[maybe_unused]] const int ignored = ::fchown(fd.get(), old.st_uid, old.st_gid);
        }
        ok = ::fchmod(fd.get(), old.st_mode & 07777) == 0;
    }
    ok = ok && WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

} // namespace quelvo
