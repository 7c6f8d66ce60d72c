#include "net/WinsockStartup.h"

#include "base/WideText.h"

#include <winsock2.h>
// After winsock2.h, which must come first.
#include <windows.h>

namespace quelvo::net {

namespace {

class Winsock {
public:
    Winsock() {
        WSADATA data{};
        error_ = ::WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~Winsock() {
        if (error_ == 0) {
            ::WSACleanup();
        }
    }
    Winsock(const Winsock&) = delete;
    Winsock& operator=(const Winsock&) = delete;

    int error() const { return error_; }

private:
    int error_;
};

} // namespace

int StartWinsock() {
    static const Winsock winsock;
    return winsock.error();
}

std::string WinsockErrorText(int error) {
    wchar_t* wide = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&wide), 0, nullptr);
    std::string text = length > 0 ? Utf8FromWide(std::wstring_view(wide, length)) : std::string();
    ::LocalFree(wide);
    // The system ends its texts with a line break.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text.empty() ? "Winsock error " + std::to_string(error) : text;
}

} // namespace quelvo::net
