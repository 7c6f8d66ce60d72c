#include "net/WakeFd.h"

#include <cerrno>
#include <cstdint>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

namespace quelvo::net {

WakeFd::WakeFd() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    // Without it the other thread never wakes and a caller waiting on it waits for ever.
    if (fd_ < 0) {
        throw std::system_error(errno, std::generic_category(), "eventfd");
    }
}

WakeFd::~WakeFd() {
    ::close(fd_);
}

void WakeFd::wake() {
    const std::uint64_t one = 1;
    // Only a full counter refuses, and then the other thread is woken anyway.
    static_cast<void>(::write(fd_, &one, sizeof one));
}

void WakeFd::drain() {
    std::uint64_t count = 0;
    static_cast<void>(::read(fd_, &count, sizeof count));
}

} // namespace quelvo::net
