#include "base/WideText.h"
#include "base/Win32Error.h"
#include "link/SystemComPorts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <windows.h>

namespace quelvo {

namespace fs = std::filesystem;

namespace {

// The number of a name spelled COM<n>; 0 for any other name.
long long numberOf(std::string_view name) {
    long long number = 0;
    if (name.size() > 3 && name.substr(0, 3) == "COM") {
        std::from_chars(name.data() + 3, name.data() + name.size(), number);
    }
    return number;
}

} // namespace

std::vector<std::string> SystemComPorts() {
    std::vector<std::string> names;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ,
                        &key) != ERROR_SUCCESS) {
        return names;
    }
    std::array<wchar_t, 256> valueName{};
    std::array<wchar_t, 64> data{};
    for (DWORD index = 0;; ++index) {
        DWORD nameSize = valueName.size();
        DWORD dataSize = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG status = ::RegEnumValueW(key, index, valueName.data(), &nameSize, nullptr, &type,
                                            reinterpret_cast<BYTE*>(data.data()), &dataSize);
        if (status == ERROR_NO_MORE_ITEMS) {
            break;
        }
        if (status != ERROR_SUCCESS || type != REG_SZ) {
            continue;
        }
        std::wstring_view port(data.data(), dataSize / sizeof(wchar_t));
        while (!port.empty() && port.back() == L'\0') {
            port.remove_suffix(1);
        }
        std::string name = Utf8FromWide(port);
        if (numberOf(name) > 0) {
            names.push_back(std::move(name));
        }
    }
    ::RegCloseKey(key);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return numberOf(a) < numberOf(b); });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

fs::path ComPortDevice(const std::string& portName) {
    return fs::path(L"\\\\.\\" + WideFromUtf8(portName));
}

} // namespace quelvo
