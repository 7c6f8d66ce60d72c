#pragma once
// Whole-file reads and crash-safe whole-file replacement (write a temporary file in the same
// folder, flush it, rename it over the old one, flush the folder).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace quelvo::profile {

// Larger files are not taken for a profile: reads see nothing, writes refuse to replace them.
inline constexpr std::size_t maxWholeFileBytes = 16 * 1024 * 1024;

struct WholeFile {
    enum class Status { absent, read, unreadable };
    Status status = Status::absent;
    std::string bytes;
    std::error_code error; // why it is unreadable
};

WholeFile ReadWholeFile(const std::filesystem::path& path);

// Replaces the file's content at once: a reader or a crash sees either the old or the new
// content, never a mix. The file keeps its permissions (and owner, where allowed; on Windows
// its attributes, while its access rights are the folder's); a missing folder is created. A
// symbolic link is followed, also to a file that does not exist yet, which is then created.
// Temporary files left by writers that died are removed.
//
// A writable file in a folder where no temporary file can be made cannot be replaced by a
// rename: it is written in place instead, and flushed, without the guarantee above.
//
// Returns the reason when the file could not be written (it is then untouched), else no
// error.
std::error_code ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace quelvo::profile
