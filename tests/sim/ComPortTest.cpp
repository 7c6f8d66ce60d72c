// The simulated unit answers on a Windows COM port: COM9 of the Wine prefix is the terminal the
// unit keeps (the unit_on_com9 fixture), reached as any serial adapter is.

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <windows.h>

namespace quelvo {
namespace {

// A reply comes within this; the unit answers at once.
constexpr DWORD replyTimeoutMs = 2000;

class ComPortTest : public testing::Test {
protected:
    void SetUp() override {
        port_ = ::CreateFileW(L"\\\\.\\COM9", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(port_, INVALID_HANDLE_VALUE) << "COM9: error " << ::GetLastError();
        COMMTIMEOUTS timeouts{};
        timeouts.ReadTotalTimeoutConstant = replyTimeoutMs;
        ASSERT_TRUE(::SetCommTimeouts(port_, &timeouts));
        ASSERT_TRUE(::PurgeComm(port_, PURGE_RXCLEAR | PURGE_TXCLEAR));
    }
    void TearDown() override {
        if (port_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(port_);
        }
    }

    bool send(std::string_view command) {
        DWORD written = 0;
        return ::WriteFile(port_, command.data(), static_cast<DWORD>(command.size()), &written,
                           nullptr) &&
               written == command.size();
    }

    // The next line, with its line feed; nothing when none came in time.
    std::optional<std::string> line() {
        std::string text;
        char byte = 0;
        DWORD got = 0;
        while (::ReadFile(port_, &byte, 1, &got, nullptr) && got == 1) {
            text.push_back(byte);
            if (byte == '\n') {
                return text;
            }
        }
        return std::nullopt;
    }

    HANDLE port_ = INVALID_HANDLE_VALUE;
};

TEST_F(ComPortTest, TheUnitAnswersACommandOnCom9) {
    ASSERT_TRUE(send("C\n"));
    const auto reply = line();
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->starts_with("AD=")) << *reply;
    ASSERT_TRUE(send("I\n"));
    EXPECT_EQ(line(), "R stop\n");
}

} // namespace
} // namespace quelvo
