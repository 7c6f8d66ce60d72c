#include "win32/common/Win32Dispatcher.h"

#include "tests/win32/common/MessageLoop.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace quelvo::win32 {
namespace {

TEST(Win32Dispatcher, RunsTasksFromAnotherThreadOnTheWindowThreadInOrder) {
    Win32Dispatcher dispatcher;
    std::vector<int> order;
    std::vector<DWORD> threads;
    std::thread poster([&] {
        for (int task = 0; task < 4; ++task) {
            dispatcher.post([&, task] {
                order.push_back(task);
                threads.push_back(GetCurrentThreadId());
            });
        }
    });
    poster.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the window's loop does";

    ASSERT_TRUE(test::RunMessagesUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(order, (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(threads, std::vector<DWORD>(4, GetCurrentThreadId()));
}

TEST(Win32Dispatcher, RunsATaskPostedByATask) {
    Win32Dispatcher dispatcher;
    bool second = false;
    dispatcher.post([&] { dispatcher.post([&] { second = true; }); });
    EXPECT_TRUE(test::RunMessagesUntil([&] { return second; }));
}

TEST(Win32Dispatcher, DropsTasksStillQueuedWhenItGoes) {
    bool ran = false;
    {
        Win32Dispatcher dispatcher;
        dispatcher.post([&] { ran = true; });
    }
    test::RunPendingMessages();
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace quelvo::win32
