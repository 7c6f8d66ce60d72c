#pragma once
// A rotctl client on loopback for the server's tests: a blocking socket whose every wait is
// bounded by a generous deadline. LoopbackClientPosix.cpp and LoopbackClientWin32.cpp
// implement its calls into the system, LoopbackClient.cpp the rest.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quelvo::net::test {

inline constexpr std::chrono::seconds deadline{20};

class Client {
public:
    explicit Client(int port);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool connected() const { return connected_; }

    bool send(std::string_view bytes);
    // Reads until `lines` line feeds have come; what came before an end or a time-out
    // otherwise.
    std::string readLines(int lines);
    // Everything until the server closes the stream (or a time-out).
    std::string readToEnd();
    // True when the server has closed the connection (an end of stream before any byte).
    bool closedByServer();
    std::string ask(std::string_view line, int replyLines) {
        return send(line) ? readLines(replyLines) : std::string();
    }

    // Ends the connection both ways while the client lives on.
    void hangUp();
    // Bytes that have arrived and are not yet read (up to a few hundred), without waiting.
    std::size_t unread() const;
    // Throws away what has arrived, without waiting.
    void discardArrived();

private:
    // One blocking call each: the bytes moved, 0 at the end of the stream, below 0 on an
    // error or a time-out.
    long sendSome(std::string_view bytes);
    long receiveSome(char* buffer, std::size_t size);

    std::uintptr_t socket_;
    bool connected_ = false;
};

} // namespace quelvo::net::test
