#pragma once
// The INI profile: the one class that touches the file.
// Format: private-profile files ([Section], key=value, names without regard to case); see
// profile/IniText.h for the details. Nothing is cached: every call reads the file, so a read sees
// the latest completed write, also from another thread. Writes are serialised within the
// process and replace the file atomically (profile/AtomicFile.h); a failed write returns false,
// leaves the old profile as it was and is told to the write-failure listener. Texts come back as
// valid UTF-8, cut to maxTextBytes; a stored text that is not UTF-8 is read as code page 932.

#include "profile/Settings.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace quelvo::profile {

class Profile final : public SettingsStore {
public:
    // Longest text a read returns, cut at a character boundary.
    static constexpr std::size_t maxTextBytes = 4095;

    // Told of each write that the file refused, with the file and the reason, on the thread
    // that wrote. Not of a name or value that an INI line cannot hold.
    using WriteFailureListener =
        std::function<void(const std::filesystem::path& file, std::error_code reason)>;

    explicit Profile(std::filesystem::path path);

    // Set before the profile is used on more than one thread.
    void setWriteFailureListener(WriteFailureListener listener);

    const std::filesystem::path& path() const { return path_; }

    // A leading decimal integer with an optional sign, clamped to the range of int; a value
    // without one reads as 0, an absent or empty value as the default.
    int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const;
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const;
    // False when the file cannot be written, and for an empty name, a line break or NUL, a "]"
    // in the section or an "=" in the key, which an INI line cannot hold.
    bool WriteProfileInt(std::string_view section, std::string_view key, int value);
    bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

    // Keys and values of one section in file order (first occurrence of each key).
    std::vector<std::pair<std::string, std::string>> profileSection(std::string_view section) const;

    int readInt(const IntKey& key) const override;
    std::string readText(const TextKey& key) const override;
    bool writeInt(const IntKey& key, int value) override;
    bool writeText(const TextKey& key, std::string_view value) override;

private:
    std::filesystem::path path_;
    std::mutex writeMutex_;
    WriteFailureListener writeFailed_;
};

} // namespace quelvo::profile
