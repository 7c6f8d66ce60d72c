#include "profile/Profile.h"

#include "base/Trim.h"
#include "profile/AtomicFile.h"
#include "profile/IniText.h"
#include "profile/TextEncoding.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace quelvo::profile {
namespace {

// The stored value of section/key as read from the file now, or none when absent.
std::optional<std::string> ReadRawValue(const std::filesystem::path& path, std::string_view section,
                                        std::string_view key) {
    const WholeFile file = ReadWholeFile(path);
    if (file.status != WholeFile::Status::read) {
        return std::nullopt;
    }
    const auto value = ini::FindValue(file.bytes, section, key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// A text as the program sees it: up to a NUL, in UTF-8, at most maxTextBytes.
std::string DecodeText(std::string_view raw) {
    raw = raw.substr(0, raw.find('\0'));
    return std::string(CutUtf8(ToUtf8(raw), Profile::maxTextBytes));
}

// A leading decimal integer with an optional sign, clamped to int; 0 when there is none.
int ParseLeadingInt(std::string_view text) {
    text = base::TrimStart(text, base::spaceAndTab);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long magnitude = 0;
    constexpr long long limit = static_cast<long long>(INT_MAX) + 1;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        magnitude = std::min(magnitude * 10 + (c - '0'), limit);
    }
    if (negative) {
        return static_cast<int>(-magnitude);
    }
    return static_cast<int>(std::min<long long>(magnitude, INT_MAX));
}

} // namespace

Profile::Profile(std::filesystem::path path) : path_(std::move(path)) {}

void Profile::setWriteFailureListener(WriteFailureListener listener) {
    writeFailed_ = std::move(listener);
}

int Profile::GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const {
    const auto raw = ReadRawValue(path_, section, key);
    // An empty value counts as absent, as the platform's own store does.
    if (!raw || raw->empty()) {
        return defaultValue;
    }
    return ParseLeadingInt(*raw);
}

std::string Profile::GetProfileString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const {
    const auto raw = ReadRawValue(path_, section, key);
    return raw ? DecodeText(*raw) : std::string(defaultValue);
}

bool Profile::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    return WriteProfileString(section, key, std::to_string(value));
}

bool Profile::WriteProfileString(std::string_view section, std::string_view key,
                                 std::string_view value) {
    std::error_code failure;
    {
        const std::lock_guard lock(writeMutex_);
        const WholeFile file = ReadWholeFile(path_);
        // What cannot be read cannot be rewritten without losing it.
        if (file.status == WholeFile::Status::unreadable) {
            failure = file.error;
        } else {
            const auto text = ini::WithValue(file.bytes, section, key, value);
            if (!text) {
                return false;
            }
            failure = ReplaceWholeFile(path_, *text);
        }
    }
    if (failure && writeFailed_) {
        writeFailed_(path_, failure);
    }
    return !failure;
}

std::vector<std::pair<std::string, std::string>>
Profile::profileSection(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    const WholeFile file = ReadWholeFile(path_);
    if (file.status != WholeFile::Status::read) {
        return entries;
    }
    for (const auto& [key, value] : ini::SectionEntries(file.bytes, section)) {
        entries.emplace_back(DecodeText(key), DecodeText(value));
    }
    return entries;
}

int Profile::readInt(const IntKey& key) const {
    return GetProfileInt(key.section, key.key, key.defaultValue);
}

std::string Profile::readText(const TextKey& key) const {
    return GetProfileString(key.section, key.key, key.defaultValue);
}

bool Profile::writeInt(const IntKey& key, int value) {
    return WriteProfileInt(key.section, key.key, value);
}

bool Profile::writeText(const TextKey& key, std::string_view value) {
    return WriteProfileString(key.section, key.key, value);
}

} // namespace quelvo::profile
