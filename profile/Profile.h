#pragma once
// The INI profile: the one class that touches the file.
// Format: private-profile files ([Section], key=value, names without regard to case); see
// app/IniText.h for the details. Nothing is cached: every call reads the file, so a read sees
// the latest completed write, also from another thread. Writes are serialised within the
// process and replace the file atomically (app/AtomicFile.h); a failed write returns false
// and leaves the old profile as it was. Texts come back as valid UTF-8, cut to maxTextBytes;
// a stored text that is not UTF-8 is read as code page 932.

#include "profile/Settings.h"

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvo {

class Profile final : public SettingsStore {
public:
    // Longest text a read returns, cut at a character boundary.
    static constexpr std::size_t maxTextBytes = 4095;

    explicit Profile(std::filesystem::path path);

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
};

} // namespace quelvo
