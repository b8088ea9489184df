/*
 * Checks how the main run loop orders work, moves the clock and decides when to return. With the
 * simulated clock, run() jumps from deadline to deadline, runUntilIdle() handles what is due
 * without moving time, and advance() and runUntil() move time up to a bound. The last test uses
 * the live clock, where delays really pass and the stop comes from another queue. Blocks capture
 * locals by reference, so each test drains or stops the loop before those locals go.
 */
#include "Foundation/RunLoop.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Foundation::ClockMode;
using Foundation::DispatchQueue;
using Foundation::Process;
using Foundation::ProcessOptions;
using Foundation::RunLoop;

namespace {

class RunLoopTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(RunLoopTest, RunJumpsThroughDeadlinesUntilStopped) {
    const double start = Foundation::currentMediaTime();
    std::vector<double> seen;
    DispatchQueue::main().asyncAfter(2.0, [&] { seen.push_back(Foundation::currentMediaTime() - start); });
    DispatchQueue::main().asyncAfter(5.0, [&] {
        seen.push_back(Foundation::currentMediaTime() - start);
        RunLoop::main().stop();
    });
    // Would add -1 to the list if the loop went on past the stop at 5 s.
    DispatchQueue::main().asyncAfter(9.0, [&] { seen.push_back(-1); });
    RunLoop::main().run();
    EXPECT_EQ(seen, (std::vector<double>{2.0, 5.0}));
    EXPECT_DOUBLE_EQ(Foundation::currentMediaTime() - start, 5.0);
}

// Work that queues itself again at once: runUntilIdle() stops at its limit and says so, advance()
// still moves the clock (running timers on the way), and once the work stops queueing itself the
// loop goes idle again.
TEST_F(RunLoopTest, WorkThatRequeuesItselfEveryTurnNeitherHangsNorStopsTheClock) {
    auto again = Foundation::makeShared<bool>(true);
    auto runs = Foundation::makeShared<int>(0);
    std::function<void()> requeue;
    // The block queues a copy of the function that holds it, which it reaches by reference, so
    // requeue must outlive each queued copy. The final runUntilIdle empties the queue before the
    // local goes away.
    requeue = [again, runs, &requeue] {
        ++*runs;
        if (*again) DispatchQueue::main().async(requeue);
    };
    DispatchQueue::main().async(requeue);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(RunLoop::main().stoppedBusy());
    EXPECT_EQ(*runs, static_cast<int>(RunLoop::busyLimit));

    bool timerFired = false;
    DispatchQueue::main().asyncAfter(0.05, [&timerFired] { timerFired = true; });
    const double start = Foundation::currentMediaTime();
    // The queue is still never empty here, yet the timer at 0.05 s has to fire and the clock has
    // to cover the full 0.1 s.
    RunLoop::main().advance(0.1);
    EXPECT_NEAR(Foundation::currentMediaTime() - start, 0.1, 1e-9);
    EXPECT_TRUE(timerFired);

    *again = false;
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(RunLoop::main().stoppedBusy());
    EXPECT_EQ(RunLoop::main().pendingCount(), 0u);
}

TEST_F(RunLoopTest, RunWaitsForWorkFromAnotherThread) {
    bool ran = false;
    std::thread other([&] {
        DispatchQueue::main().async([&] {
            ran = true;
            RunLoop::main().stop();
        });
    });
    // The other thread may not have queued anything yet, so the loop has to wait on an empty queue
    // instead of returning. The flag is written by a block on this thread, which needs no lock.
    RunLoop::main().run();
    other.join();
    EXPECT_TRUE(ran);
}

TEST_F(RunLoopTest, RunUntilStopsWhenDoneOrAtTheTimeout) {
    const double start = Foundation::currentMediaTime();
    int fired = 0;
    for (int i = 1; i <= 5; ++i) DispatchQueue::main().asyncAfter(i * 1.0, [&] { ++fired; });
    // Returns as soon as the condition holds, at the second timer, so the clock stops at 2 s and
    // not at the 10 s limit.
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return fired == 2; }, 10.0));
    EXPECT_DOUBLE_EQ(Foundation::currentMediaTime() - start, 2.0);
    // The limit counts from the present 2 s and ends at 3.5 s. The timer at 3 s fires and the one
    // at 4 s does not, which leaves three fired.
    EXPECT_FALSE(RunLoop::main().runUntil([&] { return fired == 5; }, 1.5));
    EXPECT_EQ(fired, 3);
    EXPECT_DOUBLE_EQ(Foundation::currentMediaTime() - start, 3.5);
}

TEST_F(RunLoopTest, TurnObserversRunAfterEachTurnUntilRemoved) {
    std::vector<std::string> log;
    const auto id = RunLoop::main().addTurnObserver([&] {
        log.push_back("turn");
        // The size is 2 right after the first "turn" and larger at each later one, so the observer
        // queues its extra work once and the loop can go idle.
        if (log.size() == 2) DispatchQueue::main().async([&] { log.push_back("queued by observer"); });
    });
    DispatchQueue::main().async([&] { log.push_back("work"); });
    DispatchQueue::main().asyncAfter(1.0, [&] { log.push_back("at 1 s"); });
    // The block at 1 s stays pending, because going idle does not move the clock.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"work", "turn", "queued by observer", "turn"}));
    // Turns at the start, at the 1 s deadline and at the end.
    RunLoop::main().advance(2.0);
    EXPECT_EQ(log, (std::vector<std::string>{"work", "turn", "queued by observer", "turn", "turn",
                                             "at 1 s", "turn", "turn"}));
    RunLoop::main().removeTurnObserver(id);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(log.size(), 8u);
}

// Does not use the fixture, since the process has to be launched with the live clock; it therefore
// also ends the process itself.
TEST(LiveRunLoopTest, RunServesTheMainQueueUntilStoppedFromAWorker) {
    ProcessOptions options;
    options.clockMode = ClockMode::live;
    Process::launch(options);
    std::vector<int> order;
    DispatchQueue("worker").async([&] {
        DispatchQueue::main().async([&] { order.push_back(1); });
        DispatchQueue::main().asyncAfter(0.02, [&] {
            order.push_back(2);
            // Stopping from another queue has to wake the main loop, which may be waiting with
            // nothing left to do.
            DispatchQueue("another").async([] { RunLoop::main().stop(); });
        });
    });
    RunLoop::main().run();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Process::terminate();
}

} // namespace
