#pragma once
// An in-memory profile for tests of the domain: texts by section and key (names without
// regard to case, as in the INI file), a log of every write in order, and failing writes
// on request.

#include "profile/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvo::testing {

class FakeSettings final : public profile::SettingsStore {
public:
    struct Write {
        std::string section;
        std::string key;
        std::string value;
    };

    void set(std::string_view section, std::string_view key, std::string_view value) {
        values_[name(section, key)] = std::string(value);
    }
    void set(const profile::TextKey& key, std::string_view value) {
        set(key.section, key.key, value);
    }
    void set(const profile::IntKey& key, int value) {
        set(key.section, key.key, std::to_string(value));
    }
    void erase(std::string_view section, std::string_view key) {
        values_.erase(name(section, key));
    }

    // The stored text, or nothing when the key is missing.
    std::optional<std::string> get(std::string_view section, std::string_view key) const {
        const auto found = values_.find(name(section, key));
        if (found == values_.end()) {
            return std::nullopt;
        }
        return found->second;
    }
    std::optional<std::string> get(const profile::TextKey& key) const {
        return get(key.section, key.key);
    }

    const std::vector<Write>& writes() const { return writes_; }
    void clearWrites() { writes_.clear(); }
    void failWrites(bool fail) { failWrites_ = fail; }

    // Like the profile: a missing key gives the default, a stored text its leading integer.
    int readInt(const profile::IntKey& key) const override {
        const auto text = get(key.section, key.key);
        return text ? static_cast<int>(std::strtol(text->c_str(), nullptr, 10)) : key.defaultValue;
    }
    std::string readText(const profile::TextKey& key) const override {
        return get(key.section, key.key).value_or(std::string(key.defaultValue));
    }
    bool writeInt(const profile::IntKey& key, int value) override {
        return record(key.section, key.key, std::to_string(value));
    }
    bool writeText(const profile::TextKey& key, std::string_view value) override {
        return record(key.section, key.key, value);
    }

private:
    using Name = std::pair<std::string, std::string>;

    static std::string lower(std::string_view text) {
        std::string result(text);
        std::transform(result.begin(), result.end(), result.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return result;
    }
    static Name name(std::string_view section, std::string_view key) {
        return {lower(section), lower(key)};
    }
    bool record(std::string_view section, std::string_view key, std::string_view value) {
        if (failWrites_) {
            return false;
        }
        writes_.push_back({std::string(section), std::string(key), std::string(value)});
        set(section, key, value);
        return true;
    }

    std::map<Name, std::string> values_;
    std::vector<Write> writes_;
    bool failWrites_ = false;
};

} // namespace quelvo::testing
