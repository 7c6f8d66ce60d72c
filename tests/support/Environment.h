#pragma once
// Environment variables for tests, in UTF-8: set where the program under test reads them (on
// Windows the process's own block, through the wide-character API).

#include <optional>
#include <string>
#include <utility>

namespace quelvo::test {

std::optional<std::string> GetEnvironment(const std::string& name);
// Clears the variable when value is empty (std::nullopt).
void SetEnvironment(const std::string& name, const std::optional<std::string>& value);

// Sets or clears a variable for one test and restores it afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value)
        : name_(std::move(name)), old_(GetEnvironment(name_)) {
        SetEnvironment(name_, value);
    }
    ~ScopedEnvironment() { SetEnvironment(name_, old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

} // namespace quelvo::test
