#pragma once
// The INI profile: the one class that touches the file.
// Format: private-profile files ([Section], key=value, names without regard to case).

#include "app/Settings.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvo {

class Profile final : public SettingsStore {
public:
    explicit Profile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const;
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const;
    bool WriteProfileInt(std::string_view section, std::string_view key, int value);
    bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

    // Keys and values of one section in file order (first occurrence of each key).
    std::vector<std::pair<std::string, std::string>> GetProfileSection(std::string_view section) const;

    int readInt(const IntKey& key) const override;
    std::string readText(const TextKey& key) const override;
    bool writeInt(const IntKey& key, int value) override;
    bool writeText(const TextKey& key, std::string_view value) override;

private:
    std::filesystem::path path_;
    std::mutex writeMutex_;
};

} // namespace quelvo
