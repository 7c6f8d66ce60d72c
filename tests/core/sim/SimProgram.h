#pragma once
// quelvo-sim started as an operator starts it, with its standard output on a pipe, for tests;
// killed at the end unless it has ended.

#include "tests/core/sim/PtyClient.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quelvo::sim::test {

class SimProgram {
public:
    explicit SimProgram(std::vector<std::string> arguments);
    ~SimProgram();
    SimProgram(const SimProgram&) = delete;
    SimProgram& operator=(const SimProgram&) = delete;

    // The next line it printed.
    std::optional<std::string> readLine() { return output_->readLine(); }
    void signal(int number) const;
    // The exit code once the program has ended, nullopt when it is still running at the
    // deadline or ended by a signal.
    std::optional<int> exitCode();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::optional<PtyClient> output_;
};

} // namespace quelvo::sim::test
