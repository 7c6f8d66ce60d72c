#include "tests/core/rotator/hamlib/RotctldProcess.h"

#include "tests/support/WaitUntil.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quelvo::rotator::test {

namespace {

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool Listens(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

// A listening loopback socket on port (0: any); its port.
int Listen(int& socket, int port) {
    socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(port);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket, 4) != 0) {
        return 0;
    }
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

} // namespace

bool RotctldInstalled() {
    return ::access("/usr/bin/rotctld", X_OK) == 0;
}

int FreeTcpPort() {
    int socket = -1;
    const int port = Listen(socket, 0);
    ::close(socket);
    return port;
}

RotctldProcess::RotctldProcess(int port, std::filesystem::path trace) : trace_(std::move(trace)) {
    const std::string portText = std::to_string(port);
    std::vector<std::string> words{"rotctld",   "-m", "1",      "-T",
                                   "127.0.0.1", "-t", portText, "-vvvvv"};
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, trace_.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    if (::posix_spawnp(&pid_, "rotctld", &actions, nullptr, argv.data(), environ) != 0) {
        pid_ = -1;
    }
    ::posix_spawn_file_actions_destroy(&actions);
    if (pid_ > 0 && !quelvo::test::WaitUntil([port] { return Listens(port); })) {
        kill();
    }
}

RotctldProcess::~RotctldProcess() {
    kill();
}

void RotctldProcess::kill() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

std::string RotctldProcess::trace() const {
    std::ifstream file(trace_);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

SilentListener::SilentListener() {
    port_ = Listen(listener_, 0);
}

SilentListener::~SilentListener() {
    for (const int socket : accepted_) {
        ::close(socket);
    }
    ::close(listener_);
}

bool SilentListener::acceptOne() {
    pollfd watch{listener_, POLLIN, 0};
    const auto wait = std::chrono::milliseconds(quelvo::test::generousDeadline).count();
    if (::poll(&watch, 1, static_cast<int>(wait)) != 1) {
        return false;
    }
    const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) {
        return false;
    }
    accepted_.push_back(socket);
    return true;
}

} // namespace quelvo::rotator::test
