#include "win32/common/Win32LogSink.h"

#include "base/WideText.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <windows.h>

namespace quelvo::win32 {
namespace {

constexpr base::log::Category linkCategory{"quelvo.link"};
constexpr base::log::Category netCategory{"quelvo.net"};

std::string TemporaryFile() {
    wchar_t folder[MAX_PATH]{};
    GetTempPathW(MAX_PATH, folder);
    wchar_t file[MAX_PATH]{};
    GetTempFileNameW(folder, L"qlg", 0, file);
    return base::Utf8FromWide(file);
}

std::string Contents(const std::string& path) {
    std::ifstream in(std::filesystem::path(base::WideFromUtf8(path)), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct EnabledCase {
    const char* debugCategories;
    const base::log::Category* category;
    base::log::Level level;
    bool enabled;
};

class Win32LogSinkEnabled : public testing::TestWithParam<EnabledCase> {};

TEST_P(Win32LogSinkEnabled, ShowsWarningsAlwaysAndDebugLinesOfTheNamedCategories) {
    const EnabledCase& given = GetParam();
    ASSERT_EQ(_wputenv_s(L"QUELVO_LOG_DEBUG", base::WideFromUtf8(given.debugCategories).c_str()),
              0);
    const Win32LogSink sink(Win32LogSink::OptionsFromEnvironment());
    EXPECT_EQ(sink.enabled(*given.category, given.level), given.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Win32LogSinkEnabled,
    testing::Values(EnabledCase{"", &linkCategory, base::log::Level::warning, true},
                    EnabledCase{"", &linkCategory, base::log::Level::critical, true},
                    EnabledCase{"", &linkCategory, base::log::Level::debug, false},
                    EnabledCase{"quelvo.link", &linkCategory, base::log::Level::debug, true},
                    EnabledCase{"quelvo.link", &linkCategory, base::log::Level::info, true},
                    EnabledCase{"quelvo.link", &netCategory, base::log::Level::debug, false},
                    EnabledCase{"quelvo.control,,quelvo.net", &netCategory, base::log::Level::info,
                                true},
                    EnabledCase{"*", &netCategory, base::log::Level::debug, true}));

TEST(Win32LogSink, AppendsEachLineWithItsCategoryAndLevelToTheNamedFile) {
    const std::string path = TemporaryFile();
    {
        Win32LogSink::Options options;
        options.file = path;
        Win32LogSink sink(options);
        const base::log::ScopedSink installed(sink);
        base::log::Warning(linkCategory) << "ポート COM9 " << 3;
        base::log::Debug(linkCategory) << "not shown";
    }
    EXPECT_EQ(Contents(path), "quelvo.link: warning: ポート COM9 3\n");
    DeleteFileW(base::WideFromUtf8(path).c_str());
}

} // namespace
} // namespace quelvo::win32
