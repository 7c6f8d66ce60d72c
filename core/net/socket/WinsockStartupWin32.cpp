#include "net/socket/WinsockStartup.h"

#include "base/Win32Error.h"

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
    return base::SystemErrorText(static_cast<unsigned long>(error));
}

} // namespace quelvo::net
