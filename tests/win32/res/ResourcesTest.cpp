// quelvo.exe's resources as the system reads them: this test links the same resource object
// as the program, so its own module carries the icon, the version and the manifest.
#include "win32/res/ResourceIds.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// The icon group's directory as the resource holds it (GRPICONDIR); no system header has it.
#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width;  // 0 for 256
    BYTE height; // 0 for 256
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
struct IconGroupHeader {
    WORD reserved;
    WORD type; // 1: icons
    WORD count;
};
#pragma pack(pop)

std::wstring OwnPath() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    return path;
}

TEST(Resources, TheIconHoldsEverySizeTheShellDraws) {
    const HRSRC found = ::FindResourceW(nullptr, MAKEINTRESOURCEW(IDI_QUELVO), RT_GROUP_ICON);
    ASSERT_NE(found, nullptr);
    const auto* header =
        static_cast<const IconGroupHeader*>(::LockResource(::LoadResource(nullptr, found)));
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->type, 1);
    const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 1);
    std::set<int> sizes;
    for (int i = 0; i < header->count; ++i) {
        EXPECT_EQ(entries[i].width, entries[i].height);
        EXPECT_EQ(entries[i].bitCount, 32) << "icon " << i;
        sizes.insert(entries[i].width == 0 ? 256 : entries[i].width);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48, 256}));
    // And the system makes an icon of it at a size it holds.
    const HICON icon = static_cast<HICON>(::LoadImageW(
        ::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QUELVO), IMAGE_ICON, 48, 48, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, 48);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    ::DestroyIcon(icon);
}

TEST(Resources, TheVersionIsTheProjects) {
    const std::wstring path = OwnPath();
    DWORD ignored = 0;
    std::vector<BYTE> block(::GetFileVersionInfoSizeW(path.c_str(), &ignored));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(
        ::GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, static_cast<DWORD>(VS_FFI_SIGNATURE));
    EXPECT_EQ(fixed->dwFileVersionMS,
              static_cast<DWORD>(MAKELONG(QUELVO_VERSION_MINOR, QUELVO_VERSION_MAJOR)));
    EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(MAKELONG(0, QUELVO_VERSION_PATCH)));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    struct Expected {
        const wchar_t* name;
        std::wstring value;
    };
    const Expected strings[] = {
        {L"ProductName", L"Quelvo"},
        {L"ProductVersion", QUELVO_VERSION},
        {L"FileVersion", QUELVO_VERSION},
        {L"OriginalFilename", L"quelvo.exe"},
    };
    for (const Expected& expected : strings) {
        wchar_t* value = nullptr;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + expected.name;
        ASSERT_TRUE(
            ::VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
            << "no " << expected.name;
        EXPECT_EQ(std::wstring(value), expected.value);
    }
}

// The manifest takes effect: the system binds the program to common controls 6, which it
// keeps in its side-by-side store rather than in the system folder.
TEST(Resources, TheManifestBringsCommonControlsSix) {
    const HMODULE comctl = ::LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(comctl, nullptr);
    std::wstring path(MAX_PATH, L'\0');
    path.resize(::GetModuleFileNameW(comctl, path.data(), MAX_PATH));
    ::CharLowerW(path.data());
    EXPECT_NE(path.find(L"\\winsxs\\"), std::wstring::npos) << path.c_str();
    EXPECT_NE(path.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6."),
              std::wstring::npos)
        << path.c_str();
    ::FreeLibrary(comctl);
}

std::wstring ManifestSetting(const wchar_t* nameSpace, const wchar_t* name) {
    std::wstring value(64, L'\0');
    SIZE_T written = 0;
    // The process's own activation context: the one made from the manifest.
    if (!::QueryActCtxSettingsW(0, nullptr, nameSpace, name, value.data(), value.size(),
                                &written)) {
        return L"(none)";
    }
    value.resize(written > 0 ? written - 1 : 0);
    return value;
}

// What the system read from the manifest: per-monitor DPI awareness in both forms (Wine, like
// Windows 10, makes a process aware without asking, so the effect alone would prove nothing).
TEST(Resources, TheManifestAsksForPerMonitorDpiAwareness) {
    EXPECT_EQ(
        ManifestSetting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness"),
        L"PerMonitorV2, PerMonitor");
    EXPECT_EQ(
        ManifestSetting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware"),
        L"true/pm");
}

TEST(Resources, TheManifestRunsAsTheInvokerOnWindowsSevenToEleven) {
    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION runLevel{};
    SIZE_T size = 0;
    ASSERT_TRUE(::QueryActCtxW(0, nullptr, nullptr, RunlevelInformationInActivationContext,
                               &runLevel, sizeof runLevel, &size));
    EXPECT_EQ(runLevel.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_FALSE(runLevel.UiAccess);

    // The element's size differs between systems' headers: look for each id in the answer.
    std::vector<BYTE> compatibility(1024);
    ASSERT_TRUE(::QueryActCtxW(0, nullptr, nullptr, CompatibilityInformationInActivationContext,
                               compatibility.data(), compatibility.size(), &size));
    compatibility.resize(size);
    EXPECT_EQ(
        reinterpret_cast<const ACTIVATION_CONTEXT_COMPATIBILITY_INFORMATION*>(compatibility.data())
            ->ElementCount,
        4u);
    const GUID windows[] = {
        {0x35138b9a, 0x5d96, 0x4fbd, {0x8e, 0x2d, 0xa2, 0x44, 0x02, 0x25, 0xf9, 0x3a}}, // 7
        {0x4a2f28e3, 0x53b9, 0x4441, {0xba, 0x9c, 0xd6, 0x9d, 0x4a, 0x4a, 0x6e, 0x38}}, // 8
        {0x1f676c76, 0x80e1, 0x4239, {0x95, 0xbb, 0x83, 0xd0, 0xf6, 0xd0, 0xda, 0x78}}, // 8.1
        {0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}}, // 10, 11
    };
    for (const GUID& id : windows) {
        const auto* bytes = reinterpret_cast<const BYTE*>(&id);
        EXPECT_NE(std::search(compatibility.begin(), compatibility.end(), bytes, bytes + sizeof id),
                  compatibility.end())
            << std::hex << id.Data1;
    }
}

} // namespace
