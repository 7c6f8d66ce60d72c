// The server at start-up when the system has no descriptor left.

#include "net/rotctl/RotctlServer.h"
#include "tests/core/net/FixedRotator.h"
#include "tests/core/net/ThreadCount.h"
#include "tests/support/ManualDispatcher.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <system_error>
#include <unistd.h>

using namespace quelvo::net;
using namespace quelvo::net::test;
using quelvo::test::ManualDispatcher;

namespace {

// A server whose threads could not wake each other would leave the window's thread waiting for
// ever at its first call: without a descriptor left it is not made at all.
TEST(StartUp, WithoutADescriptorLeftTheServerIsNotMadeAndStartsNoThread) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own to check objects";
#endif
    ManualDispatcher window;
    FixedRotator rotator;
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Every descriptor below the lowest free one is taken: at that limit none can be made.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit exhausted = limit;
    exhausted.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &exhausted), 0);
    bool refused = false;
    try {
        const RotctlServer server(rotator, window);
    } catch (const std::system_error& error) {
        refused = error.code() == std::errc::too_many_files_open;
    }
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_TRUE(refused);
    EXPECT_EQ(ThreadsNamed("rotctld"), 0);
}

} // namespace
