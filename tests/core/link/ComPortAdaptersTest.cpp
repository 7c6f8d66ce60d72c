// The adapters' names beside the COM names, from the system's device list: a port device is
// installed in the list as a driver's installer would (here, in the test run's own Wine
// prefix), found by its port name without the name the system adds, and gone when removed.

#include "link/PortTable.h"
#include "link/SystemComPorts.h"
#include "profile/Profile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
// The device classes' GUIDs need windows.h before them.
// clang-format off
#include <windows.h>
#include <devguid.h>
#include <setupapi.h>
// clang-format on

namespace quelvo::link {
namespace {

// One port device in the system's list for the test's life.
class InstalledPort {
public:
    InstalledPort(const wchar_t* portName, std::wstring_view friendlyName)
        : devices_(::SetupDiCreateDeviceInfoList(&GUID_DEVCLASS_PORTS, nullptr)) {
        device_.cbSize = sizeof device_;
        installed_ = ::SetupDiCreateDeviceInfoW(devices_, L"Ports", &GUID_DEVCLASS_PORTS, nullptr,
                                                nullptr, DICD_GENERATE_ID, &device_) &&
                     ::SetupDiSetDeviceRegistryPropertyW(
                         devices_, &device_, SPDRP_FRIENDLYNAME,
                         reinterpret_cast<const BYTE*>(friendlyName.data()),
                         DWORD((friendlyName.size() + 1) * sizeof(wchar_t))) &&
                     ::SetupDiRegisterDeviceInfo(devices_, &device_, 0, nullptr, nullptr, nullptr);
        if (!installed_) {
            return;
        }
        const HKEY key = ::SetupDiCreateDevRegKeyW(devices_, &device_, DICS_FLAG_GLOBAL, 0,
                                                   DIREG_DEV, nullptr, nullptr);
        installed_ = key != INVALID_HANDLE_VALUE;
        if (installed_) {
            const std::wstring_view name(portName);
            installed_ =
                ::RegSetValueExW(key, L"PortName", 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(name.data()),
                                 DWORD((name.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
            ::RegCloseKey(key);
        }
    }
    ~InstalledPort() {
        if (installed_) {
            ::SetupDiRemoveDevice(devices_, &device_);
        }
        ::SetupDiDestroyDeviceInfoList(devices_);
    }
    InstalledPort(const InstalledPort&) = delete;
    InstalledPort& operator=(const InstalledPort&) = delete;

    bool installed() const { return installed_; }

private:
    HDEVINFO devices_;
    SP_DEVINFO_DATA device_{};
    bool installed_ = false;
};

TEST(ComPortAdapters, NamesEachPortsAdapterAsTheSystemDoes) {
    test::TempFolder folder;
    const profile::Profile profile(folder / "quelvo.ini");
    {
        const InstalledPort usb(L"COM7", L"USB シリアル ポート (COM7)");
        const InstalledPort plain(L"COM12", L"Communications Port");
        const InstalledPort unnamed(L"LPT1", L"Printer Port (LPT1)");
        ASSERT_TRUE(usb.installed() && plain.installed() && unnamed.installed());
        const std::map<std::string, std::string> expected = {{"COM12", "Communications Port"},
                                                             {"COM7", "USB シリアル ポート"}};
        EXPECT_EQ(ComPortAdapters(), expected);
        // The settings dialog's list shows the same beside each name.
        EXPECT_EQ(PortDescriptions(profile), expected);
    }
    EXPECT_TRUE(ComPortAdapters().empty());
}

} // namespace
} // namespace quelvo::link
