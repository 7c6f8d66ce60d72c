#include "base/WideText.h"
#include "tests/support/Environment.h"

#include <windows.h>

namespace quelvo::test {

std::optional<std::string> GetEnvironment(const std::string& name) {
    const std::wstring wideName = base::WideFromUtf8(name);
    const DWORD size = ::GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0) {
        return std::nullopt;
    }
    std::wstring value(size, L'\0');
    const DWORD length = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
    value.resize(length);
    return base::Utf8FromWide(value);
}

void SetEnvironment(const std::string& name, const std::optional<std::string>& value) {
    ::SetEnvironmentVariableW(base::WideFromUtf8(name).c_str(),
                              value ? base::WideFromUtf8(*value).c_str() : nullptr);
}

} // namespace quelvo::test
