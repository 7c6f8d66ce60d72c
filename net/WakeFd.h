#pragma once
// An event counter (eventfd) that one thread writes to wake another that polls it: the
// server's thread in poll(), the window's thread through a socket notifier. A write is a
// plain system call, so no toolkit code runs on the waking thread. Made or thrown: when the
// system has no descriptor left, the constructor throws std::system_error.

namespace quelvo::net {

class WakeFd {
public:
    WakeFd();
    ~WakeFd();
    WakeFd(const WakeFd&) = delete;
    WakeFd& operator=(const WakeFd&) = delete;

    int fd() const { return fd_; }
    // From any thread.
    void wake();
    // On the woken thread, before it looks for work.
    void drain();

private:
    int fd_;
};

} // namespace quelvo::net
