#include "profile/ProfilePath.h"
#include "profile/ReplacementPaths.h"

#include <string>
#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

namespace quelvo::profile {
namespace fs = std::filesystem;
namespace {

// The variable's value; empty when it is not set.
std::wstring Environment(const wchar_t* name) {
    std::wstring value(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
        if (length < value.size()) {
            // Also 0: not set.
            value.resize(length);
            return value;
        }
        // Too small: length is the size it needs, with the terminating zero.
        value.resize(length);
    }
}

fs::path RoamingAppDataFolder() {
    if (const std::wstring appData = Environment(L"APPDATA"); !appData.empty()) {
        return appData;
    }
    PWSTR folder = nullptr;
    fs::path found;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder))) {
        found = folder;
    }
    ::CoTaskMemFree(folder);
    return found;
}

// Tried by making a file there, which goes with its handle: the folder's access rights, not
// its attributes, decide, and only the system knows them all.
bool IsWritableFolder(const fs::path& folder) {
    const fs::path probe = folder / (L".quelvo-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                                     std::to_wstring(::GetTickCount64()) + L".probe");
    const HANDLE file =
        ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(file);
    return true;
}

// The installer's uninstaller, which lies beside an installed program. Such a program keeps
// its profile in the application data, which uninstalling leaves alone, even where its folder
// can be written (an elevated start, a folder the operator chose, Wine).
constexpr wchar_t uninstallerName[] = L"uninstall.exe";

} // namespace

fs::path CurrentExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

fs::path ResolveProfilePath(const fs::path& executable) {
    if (const std::wstring named = Environment(L"QUELVO_PROFILE"); !named.empty()) {
        return named;
    }
    if (!executable.empty()) {
        const fs::path portable = fs::path(executable).replace_extension(".ini");
        std::error_code error;
        const fs::path folder = FolderOf(portable);
        if (fs::exists(portable, error) ||
            (!fs::exists(folder / uninstallerName, error) && IsWritableFolder(folder))) {
            return portable;
        }
    }
    return RoamingAppDataFolder() / "Quelvo" / "quelvo.ini";
}

} // namespace quelvo::profile
