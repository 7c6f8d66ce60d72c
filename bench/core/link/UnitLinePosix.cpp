#include "bench/core/link/UnitLine.h"

#include <cstdio>
#include <cstdlib>
#include <pty.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace quelvo::bench {

struct UnitLine::Ends {
    int unit = -1;
    int port = -1;
    std::string portName;
};

UnitLine::UnitLine() : ends_(std::make_unique<Ends>()) {
    char name[256];
    if (openpty(&ends_->unit, &ends_->port, name, nullptr, nullptr) != 0) {
        std::perror("openpty");
        std::exit(1);
    }
    ends_->portName = name;
}

UnitLine::~UnitLine() {
    close(ends_->unit);
    close(ends_->port);
}

int UnitLine::portNumber() const {
    return 0;
}

std::filesystem::path UnitLine::portDevice() const {
    return ends_->portName;
}

void UnitLine::write(std::string_view bytes) {
    if (::write(ends_->unit, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        std::perror("write");
        std::exit(1);
    }
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace quelvo::bench
