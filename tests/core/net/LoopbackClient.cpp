#include "tests/core/net/LoopbackClient.h"

namespace quelvo::net::test {

bool Client::send(std::string_view bytes) {
    while (!bytes.empty()) {
        const long sent = sendSome(bytes);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string Client::readLines(int lines) {
    std::string text;
    while (lines > 0) {
        char c = 0;
        if (receiveSome(&c, 1) != 1) {
            break;
        }
        text.push_back(c);
        lines -= c == '\n' ? 1 : 0;
    }
    return text;
}

std::string Client::readToEnd() {
    std::string text;
    char chunk[256];
    long got = 0;
    while ((got = receiveSome(chunk, sizeof chunk)) > 0) {
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

bool Client::closedByServer() {
    char c = 0;
    return receiveSome(&c, 1) == 0;
}

} // namespace quelvo::net::test
