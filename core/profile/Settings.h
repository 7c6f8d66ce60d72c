#pragma once
// What the domain needs of the profile: typed reads and writes through the key table.
// The profile store implements both; tests hand the domain an in-memory fake.

#include "profile/ProfileKeys.h"

#include <string>
#include <string_view>

namespace quelvo::profile {

class SettingsReader {
public:
    virtual ~SettingsReader() = default;
    virtual int readInt(const IntKey& key) const = 0;
    virtual std::string readText(const TextKey& key) const = 0;
};

class SettingsWriter {
public:
    virtual ~SettingsWriter() = default;
    // False when the profile could not be written; the old profile is then untouched.
    virtual bool writeInt(const IntKey& key, int value) = 0;
    virtual bool writeText(const TextKey& key, std::string_view value) = 0;
};

class SettingsStore : public SettingsReader, public SettingsWriter {};

// The key's value when it lies in low..high, else its default.
inline int ReadIntInRange(const SettingsReader& settings, const IntKey& key, int low, int high) {
    const int value = settings.readInt(key);
    return value >= low && value <= high ? value : key.defaultValue;
}

} // namespace quelvo::profile
