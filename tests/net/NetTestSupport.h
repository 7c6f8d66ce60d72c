#pragma once
// Loopback clients on threads of their own, while the test's thread runs the server's event
// loop: blocking sockets, every wait bounded by a generous deadline.

#include <QCoreApplication>
#include <arpa/inet.h>
#include <chrono>
#include <future>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace quelvo::net::test {

inline constexpr std::chrono::seconds deadline{20};

inline QCoreApplication& Application() {
    static int argc = 1;
    static char name[] = "net_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt must outlive every static of the test program.
    static auto* app = new QCoreApplication(argc, argv);
    return *app;
}

// Runs work on another thread and the event loop here until it is done.
template <class Work> auto Serve(Work work) {
    auto result = std::async(std::launch::async, std::move(work));
    const auto end = std::chrono::steady_clock::now() + 3 * deadline;
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return result.get();
}

// Processes events until condition holds or the deadline passes.
template <class Condition> bool SpinUntil(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

class Client {
public:
    explicit Client(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        timeval timeout{static_cast<time_t>(deadline.count()), 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ =
            ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { ::close(fd_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool connected() const { return connected_; }

    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // Reads until `lines` line feeds have come; what came before an end or a time-out
    // otherwise.
    std::string readLines(int lines) {
        std::string text;
        while (lines > 0) {
            char c = 0;
            if (::recv(fd_, &c, 1, 0) != 1) {
                break;
            }
            text.push_back(c);
            lines -= c == '\n' ? 1 : 0;
        }
        return text;
    }

    // True when the server has closed the connection (an end of stream before any byte).
    bool closedByServer() {
        char c = 0;
        return ::recv(fd_, &c, 1, 0) == 0;
    }

    std::string ask(std::string_view line, int replyLines) {
        return send(line) ? readLines(replyLines) : std::string();
    }

    int fd() const { return fd_; }

private:
    int fd_;
    bool connected_ = false;
};

} // namespace quelvo::net::test
