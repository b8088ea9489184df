/*
 * Checks when and where a block given to Async::main runs. Tests schedule blocks, drive the main
 * run loop by hand with advance or runUntilIdle, and then compare what the blocks recorded. The
 * fixture launches the process before a test and terminates it afterwards.
 */
#include "Vitalune/Core/Async.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Foundation::DispatchQueue;
using Foundation::Process;
using Foundation::RunLoop;

namespace {

class AsyncTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(AsyncTest, RunsInDeadlineOrderAndEqualDelaysInSchedulingOrder) {
    std::vector<std::string> order;
    Async::main(1.0, [&] { order.push_back("first at 1 s"); });
    Async::main(0.5, [&] { order.push_back("at 0.5 s"); });
    Async::main(1.0, [&] { order.push_back("second at 1 s"); });
    DispatchQueue::main().asyncAfter(1.0, [&] { order.push_back("queue at 1 s"); });
    // The two steps add up to 1.0 s: at 0.999 only the 0.5 s block is due, and the last 0.001
    // releases the other three.
    RunLoop::main().advance(0.999);
    EXPECT_EQ(order, (std::vector<std::string>{"at 0.5 s"}));
    RunLoop::main().advance(0.001);
    EXPECT_EQ(order, (std::vector<std::string>{"at 0.5 s", "first at 1 s", "second at 1 s",
                                               "queue at 1 s"}));
}

TEST_F(AsyncTest, ZeroOrNegativeDelayRunsAfterTheCurrentWork) {
    for (const double delay : {0.0, -2.0}) {
        SCOPED_TRACE(delay);
        std::vector<std::string> order;
        DispatchQueue::main().async([&] {
            Async::main(delay, [&] { order.push_back("scheduled"); });
            order.push_back("current work returns");
        });
        // Queued before the block above has run, so it is already waiting when Async::main is
        // called and a zero delay lands behind it.
        DispatchQueue::main().async([&] { order.push_back("queued earlier"); });
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(order, (std::vector<std::string>{"current work returns", "queued earlier",
                                                   "scheduled"}));
    }
}

TEST_F(AsyncTest, NeverRunsInsideTheCallAndRunsOnTheMainThread) {
    bool ran = false;
    bool onMain = false;
    DispatchQueue("background").async([&] {
        Async::main(0, [&] {
            ran = true;
            onMain = Foundation::isMainThread() && DispatchQueue::main().isCurrent();
        });
        // Checked right after the call, still inside the background block: a synchronous run would
        // already have set the flag.
        EXPECT_FALSE(ran);
    });
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(onMain);
}

} // namespace
