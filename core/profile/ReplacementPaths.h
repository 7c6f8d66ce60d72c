#pragma once
// The paths a whole-file replacement works with: the file a path names after its symbolic
// links, its folder, and the temporary files written beside it.

#include <filesystem>
#include <optional>
#include <system_error>

namespace quelvo::profile {

// The folder a file lies in; "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

// The file that path names after following its symbolic links, also a link to a file that
// does not exist yet.
std::filesystem::path FollowLinks(const std::filesystem::path& path, std::error_code& error);

// The file a replacement of path writes: what a symbolic link points at, not the link, in a
// folder that is made when missing.
std::filesystem::path ReplacementTarget(const std::filesystem::path& path, std::error_code& error);

// ".<name>.<process>-<n>.tmp" beside target: the writer's process id tells whether a
// left-over is abandoned, n tells apart the writes of one process.
std::filesystem::path TemporaryPath(const std::filesystem::path& target, long long process);

// The process that wrote entry as a temporary file of target, or nothing when entry is not one.
std::optional<long long> TemporaryWriter(const std::filesystem::path& target,
                                         const std::filesystem::path& entry);

} // namespace quelvo::profile
