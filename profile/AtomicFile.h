#pragma once
// Whole-file reads and crash-safe whole-file replacement (write a temporary file in the same
// folder, flush it, rename it over the old one, flush the folder).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quelvo {

// Larger files are not taken for a profile: reads see nothing, writes refuse to replace them.
inline constexpr std::size_t maxWholeFileBytes = 16 * 1024 * 1024;

struct WholeFile {
    enum class Status { absent, read, unreadable };
    Status status = Status::absent;
    std::string bytes;
};

WholeFile ReadWholeFile(const std::filesystem::path& path);

// Replaces the file's content at once: a reader or a crash sees either the old or the new
// content, never a mix. The file keeps its permissions (and owner, where allowed); a missing
// folder is created. False when the file or its folder is not writable; the old file is then
// untouched. Temporary files left by writers that died are removed.
bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace quelvo
