#include "net/WakeFd.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace quelvo::net {

WakeFd::WakeFd() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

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
