/*
 * Reads the COM ports from two places in Windows. SystemComPorts lists the names in the registry's
 * map of serial devices, while ComPortAdapters asks the setup API for the present devices of the
 * ports class and pairs each port name with its friendly name. Both use NumberOf to drop names
 * that are not COM ports. Each call reads afresh and keeps no state; what cannot be read is left
 * out of the result rather than reported.
 */
#include "base/WideText.h"
#include "base/Win32Error.h"
#include "link/SystemComPorts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
// The device classes' GUIDs need windows.h before them.
// clang-format off
#include <windows.h>
#include <devguid.h>
#include <setupapi.h>
// clang-format on

namespace quelvo::link {

namespace fs = std::filesystem;

namespace {

// The number of a name spelled COM<n>; 0 for any other name.
long long NumberOf(std::string_view name) {
    // Stays 0 when from_chars finds no digits or the value does not fit, so "COM" and "COMx" give
    // 0 and "COM12" gives 12.
    long long number = 0;
    if (name.size() > 3 && name.substr(0, 3) == "COM") {
        std::from_chars(name.data() + 3, name.data() + name.size(), number);
    }
    return number;
}

struct DeviceListCloser {
    void operator()(HDEVINFO devices) const { ::SetupDiDestroyDeviceInfoList(devices); }
};
using DeviceList = std::unique_ptr<void, DeviceListCloser>;

struct KeyCloser {
    void operator()(HKEY key) const { ::RegCloseKey(key); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

// A registry string may lack its terminating NUL, or have several.
std::string TextOf(const std::array<wchar_t, 256>& buffer, DWORD bytes) {
    // The size is in bytes and capped at the buffer. "COM3" stored with its NUL is 10 bytes, so 5
    // characters, cut to 4 at the NUL; without a NUL, find gives npos and the whole view stays.
    std::wstring_view text(buffer.data(),
                           std::min<std::size_t>(bytes / sizeof(wchar_t), buffer.size()));
    text = text.substr(0, text.find(L'\0'));
    return base::Utf8FromWide(text);
}

std::optional<std::string> PortNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    const HKEY opened =
        ::SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    // This call fails with INVALID_HANDLE_VALUE, not null, so the test must come before the Key
    // takes the handle and would close it.
    if (opened == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const Key key(opened);
    std::array<wchar_t, 256> name{};
    // One character less than the buffer, 510 of 512 bytes, so the last one stays NUL. A longer
    // value fails the query and the device counts as having no port name.
    DWORD bytes = sizeof name - sizeof(wchar_t);
    DWORD type = 0;
    if (::RegQueryValueExW(key.get(), L"PortName", nullptr, &type,
                           reinterpret_cast<BYTE*>(name.data()), &bytes) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return std::nullopt;
    }
    return TextOf(name, bytes);
}

std::optional<std::string> FriendlyNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    std::array<wchar_t, 256> name{};
    DWORD type = 0;
    DWORD bytes = 0;
    if (!::SetupDiGetDeviceRegistryPropertyW(devices, &device, SPDRP_FRIENDLYNAME, &type,
                                             reinterpret_cast<BYTE*>(name.data()),
                                             sizeof name - sizeof(wchar_t), &bytes) ||
        type != REG_SZ) {
        return std::nullopt;
    }
    return TextOf(name, bytes);
}

} // namespace

std::vector<std::string> SystemComPorts() {
    std::vector<std::string> names;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ,
                        &key) != ERROR_SUCCESS) {
        // Without the key there is nothing to list, and the result is empty.
        return names;
    }
    std::array<wchar_t, 256> valueName{};
    std::array<wchar_t, 64> data{};
    for (DWORD index = 0;; ++index) {
        // Both sizes are overwritten by each call, so they are set again for every value. The
        // name's size counts characters, the data's counts bytes.
        DWORD nameSize = valueName.size();
        DWORD dataSize = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG status = ::RegEnumValueW(key, index, valueName.data(), &nameSize, nullptr, &type,
                                            reinterpret_cast<BYTE*>(data.data()), &dataSize);
        if (status == ERROR_NO_MORE_ITEMS) {
            break;
        }
        if (status != ERROR_SUCCESS || type != REG_SZ) {
            // An unreadable value or one that is no string is passed over; only the end of the
            // list stops the loop.
            continue;
        }
        std::wstring_view port(data.data(), dataSize / sizeof(wchar_t));
        while (!port.empty() && port.back() == L'\0') {
            port.remove_suffix(1);
        }
        std::string name = base::Utf8FromWide(port);
        if (NumberOf(name) > 0) {
            names.push_back(std::move(name));
        }
    }
    ::RegCloseKey(key);
    // Sorted by number, since text order would put COM10 before COM2. This also brings equal names
    // together, which unique needs to remove them.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NumberOf(a) < NumberOf(b); });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::map<std::string, std::string> ComPortAdapters() {
    std::map<std::string, std::string> adapters;
    const HDEVINFO present =
        ::SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (present == INVALID_HANDLE_VALUE) {
        return adapters;
    }
    const DeviceList devices(present);
    SP_DEVINFO_DATA device{};
    // The setup API checks this size and refuses the structure without it.
    device.cbSize = sizeof device;
    for (DWORD index = 0; ::SetupDiEnumDeviceInfo(devices.get(), index, &device); ++index) {
        const auto port = PortNameOf(devices.get(), device);
        auto adapter = FriendlyNameOf(devices.get(), device);
        // Devices of the ports class need not be COM ports: a printer port's LPT1 gives number 0
        // and is skipped.
        if (!port || NumberOf(*port) == 0 || !adapter) {
            continue;
        }
        // "USB Serial Port (COM3)": the name is shown beside it already.
        const std::string suffix = " (" + *port + ")";
        // Cut only at the very end and only if something remains: "USB Serial Port (COM3)" has 22
        // characters, the suffix 7, leaving the 15 of "USB Serial Port".
        if (adapter->size() > suffix.size() && adapter->ends_with(suffix)) {
            adapter->resize(adapter->size() - suffix.size());
        }
        // If two devices claim the same port name, emplace keeps the first.
        adapters.emplace(*port, std::move(*adapter));
    }
    return adapters;
}

fs::path ComPortDevice(const std::string& portName) {
    return fs::path(L"\\\\.\\" + base::WideFromUtf8(portName));
}

} // namespace quelvo::link
