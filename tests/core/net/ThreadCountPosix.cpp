#include "tests/core/net/ThreadCount.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace quelvo::net::test {

int ThreadsNamed(const char* name) {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string taskName;
        std::getline(comm, taskName);
        count += taskName == name ? 1 : 0;
    }
    return count;
}

} // namespace quelvo::net::test
