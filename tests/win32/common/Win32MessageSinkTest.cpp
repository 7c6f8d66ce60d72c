#include "win32/common/Win32MessageSink.h"

#include "base/WideText.h"
#include "tests/win32/common/MessageLoop.h"

#include <gtest/gtest.h>

namespace quelvo::win32 {
namespace {

TEST(Win32MessageSink, AWarningBoxShowsTheTextAndItsDetailUnderTheProgramsName) {
    Win32MessageSink messages;
    std::wstring title;
    std::wstring texts;
    test::WhenDialogOpens([&](HWND box) {
        wchar_t caption[64]{};
        GetWindowTextW(box, caption, 64);
        title = caption;
        texts = test::ChildTexts(box);
        test::Click(box, IDOK);
    });
    messages.showWarningWithDetail("ポートを開けません", "COM9: アクセスが拒否されました");
    EXPECT_EQ(title, L"Quelvo");
    EXPECT_NE(
        texts.find(base::WideFromUtf8("ポートを開けません\n\nCOM9: アクセスが拒否されました")),
        std::wstring::npos)
        << base::Utf8FromWide(texts);
}

TEST(Win32MessageSink, ARecorderTakesTheMessageInsteadOfABox) {
    Win32MessageSink messages;
    std::string taken;
    messages.setRecorder(
        [&](Win32MessageSink::Kind kind, std::string_view text, std::string_view detail) {
            EXPECT_EQ(kind, Win32MessageSink::Kind::plain);
            EXPECT_TRUE(detail.empty());
            taken = text;
        });
    messages.showPlain("y = 1.0x");
    EXPECT_EQ(taken, "y = 1.0x");
}

} // namespace
} // namespace quelvo::win32
