#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Foundation::ClockMode;
using Foundation::DispatchQueue;
using Foundation::Process;
using Foundation::ProcessOptions;
using Foundation::QualityOfService;
using Foundation::RunLoop;

namespace {

class DispatchQueueTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(DispatchQueueTest, EqualDeadlinesRunInQueuedOrder) {
    std::vector<int> order;
    const auto deadline = Foundation::DispatchTime::now() + 1.0;
    const DispatchQueue serial("serial");
    for (int i = 0; i < 6; ++i) {
        const auto queue = i % 2 == 0 ? DispatchQueue::main() : serial;
        queue.asyncAfter(deadline, [&order, i] { order.push_back(i); });
    }
    RunLoop::main().advance(0.999);
    EXPECT_TRUE(order.empty());
    RunLoop::main().advance(0.001);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(DispatchQueueTest, PastDeadlinesRunAfterCurrentWork) {
    std::vector<std::string> order;
    DispatchQueue::main().async([&] {
        DispatchQueue::main().asyncAfter(-1.0, [&] { order.push_back("negative"); });
        DispatchQueue::main().asyncAfter(0.0, [&] { order.push_back("zero"); });
        order.push_back("current");
    });
    DispatchQueue::main().async([&] { order.push_back("queued before"); });
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"current", "queued before", "negative", "zero"}));
}

TEST_F(DispatchQueueTest, BackgroundWorkIsNotOnTheMainThread) {
    bool onMain = true;
    bool current = false;
    const DispatchQueue worker("worker");
    worker.async([&] {
        onMain = Foundation::isMainThread();
        current = worker.isCurrent();
    });
    EXPECT_TRUE(Foundation::isMainThread());
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(onMain);
    EXPECT_TRUE(current);
}

TEST_F(DispatchQueueTest, AdvanceStopsAtEachDeadline) {
    std::vector<double> seen;
    const double start = Foundation::currentMediaTime();
    const auto record = [&] { seen.push_back(Foundation::currentMediaTime() - start); };
    DispatchQueue::main().asyncAfter(0.5, record);
    DispatchQueue::global(QualityOfService::utility).asyncAfter(2.0, [&] {
        record();
        DispatchQueue::main().asyncAfter(0.25, record);
    });
    DispatchQueue::main().asyncAfter(5.0, record);
    RunLoop::main().advance(3.0);
    EXPECT_EQ(seen, (std::vector<double>{0.5, 2.0, 2.25}));
    EXPECT_DOUBLE_EQ(Foundation::currentMediaTime() - start, 3.0);
    EXPECT_EQ(RunLoop::main().pendingCount(), 1u);
}

TEST_F(DispatchQueueTest, SimulatedSyncRunsAtOnceAsTheQueue) {
    const DispatchQueue serial("serial");
    bool ranAsQueue = false;
    serial.sync([&] { ranAsQueue = serial.isCurrent() && !Foundation::isMainThread(); });
    EXPECT_TRUE(ranAsQueue);
    EXPECT_EQ(RunLoop::main().pendingCount(), 0u);
}

TEST_F(DispatchQueueTest, WorkQueuedFromAnotherThreadRunsAtTheDriversNextTurn) {
    std::vector<std::string> order;
    std::thread::id ranOn;
    bool otherThreadIsMain = true;
    std::thread other([&] {
        otherThreadIsMain = Foundation::isMainThread();
        DispatchQueue::main().async([&] {
            order.push_back("main");
            ranOn = std::this_thread::get_id();
        });
        DispatchQueue("serial").async([&] { order.push_back("serial"); });
    });
    other.join();
    EXPECT_FALSE(otherThreadIsMain);
    EXPECT_TRUE(order.empty());
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"main", "serial"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Live mode: real worker threads; the test thread drives the main queue. Waits are bounded by
// generous timeouts that only matter when the behaviour is broken.
class LiveDispatchQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessOptions options;
        options.clockMode = ClockMode::live;
        Process::launch(options);
    }
    void TearDown() override { Process::terminate(); }

    static bool runUntil(const std::function<bool()>& done) {
        return RunLoop::main().runUntil(done, 20.0);
    }
};

TEST_F(LiveDispatchQueueTest, SerialQueueRunsOneItemAtATimeInOrder) {
    const DispatchQueue serial("serial", QualityOfService::utility);
    constexpr int count = 200;
    std::atomic<int> active{0};
    std::atomic<int> mostActive{0};
    std::atomic<int> finished{0};
    std::vector<int> order; // confined to the serial queue
    for (int i = 0; i < count; ++i) {
        const auto work = [&, i] {
            const int now = ++active;
            int seen = mostActive.load();
            while (now > seen && !mostActive.compare_exchange_weak(seen, now)) {}
            for (int spin = 0; spin < 200; ++spin) std::this_thread::yield();
            order.push_back(i);
            --active;
            ++finished;
        };
        if (i % 3 == 0) {
            serial.asyncAfter(-1.0, work);
        } else {
            serial.async(work);
        }
    }
    ASSERT_TRUE(runUntil([&] { return finished == count; }));
    EXPECT_EQ(mostActive.load(), 1);
    std::vector<int> expected(count);
    for (int i = 0; i < count; ++i) expected[i] = i;
    EXPECT_EQ(order, expected);
}

TEST_F(LiveDispatchQueueTest, ConcurrentQueueRunsItemsInParallelOffTheMainThread) {
    const DispatchQueue concurrent("concurrent", QualityOfService::default_,
                                   DispatchQueue::Attributes::concurrent);
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int metTheOther = 0;
    std::atomic<int> onMain{0};
    for (int i = 0; i < 2; ++i) {
        concurrent.async([&] {
            if (Foundation::isMainThread()) ++onMain;
            std::unique_lock lock(mutex);
            ++started;
            changed.notify_all();
            // Two items meet only when they run at the same time.
            if (changed.wait_for(lock, std::chrono::seconds(10), [&] { return started == 2; })) {
                ++metTheOther;
            }
        });
    }
    std::atomic<int> globalDone{0};
    for (int i = 0; i < 100; ++i) DispatchQueue::global().async([&] { ++globalDone; });
    ASSERT_TRUE(runUntil([&] {
        std::lock_guard lock(mutex);
        return metTheOther == 2 && globalDone == 100;
    }));
    EXPECT_EQ(onMain.load(), 0);
}

TEST_F(LiveDispatchQueueTest, SyncWaitsForEarlierWorkAndRunsOnTheQueue) {
    const DispatchQueue serial("serial");
    std::vector<std::string> order; // confined to the serial queue until sync returns
    serial.async([&] {
        for (int spin = 0; spin < 1000; ++spin) std::this_thread::yield();
        order.push_back("async");
    });
    bool onMain = true;
    serial.sync([&] {
        order.push_back("sync");
        onMain = Foundation::isMainThread();
    });
    EXPECT_EQ(order, (std::vector<std::string>{"async", "sync"}));
    EXPECT_FALSE(onMain);
    EXPECT_THROW(serial.sync([] { throw std::runtime_error("failed"); }), std::runtime_error);
}

TEST_F(LiveDispatchQueueTest, SyncOntoMainFromAWorkerRunsOnTheDrivingThread) {
    std::atomic<bool> done{false};
    bool ranOnMain = false;
    std::thread::id ranOn;
    DispatchQueue("worker").async([&] {
        DispatchQueue::main().sync([&] {
            ranOnMain = Foundation::isMainThread();
            ranOn = std::this_thread::get_id();
        });
        done = true;
    });
    ASSERT_TRUE(runUntil([&] { return done.load(); }));
    EXPECT_TRUE(ranOnMain);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    bool ranInline = false;
    DispatchQueue::main().sync([&] { ranInline = DispatchQueue::main().isCurrent(); });
    EXPECT_TRUE(ranInline);
}

TEST_F(LiveDispatchQueueTest, AsyncAfterWaitsForItsDeadline) {
    const double start = Foundation::currentMediaTime();
    std::atomic<double> backgroundAt{0};
    double mainAt = 0;
    DispatchQueue("serial").asyncAfter(0.05, [&] { backgroundAt = Foundation::currentMediaTime(); });
    DispatchQueue::main().asyncAfter(0.03, [&] { mainAt = Foundation::currentMediaTime(); });
    ASSERT_TRUE(runUntil([&] { return backgroundAt > 0 && mainAt > 0; }));
    EXPECT_GE(backgroundAt - start, 0.05);
    EXPECT_GE(mainAt - start, 0.03);
}

TEST_F(LiveDispatchQueueTest, RunUntilIdleWaitsForBackgroundWorkAndItsReplies) {
    bool replied = false;
    DispatchQueue("serial").async([&] {
        for (int spin = 0; spin < 1000; ++spin) std::this_thread::yield();
        DispatchQueue::main().async([&] { replied = true; });
    });
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(replied);
}

TEST_F(LiveDispatchQueueTest, TerminateDropsQueuedWorkAndReleasesABlockedSync) {
    auto capture = Foundation::makeShared<int>(0);
    const std::weak_ptr<int> watched = capture;
    std::atomic<bool> syncReturned{false};
    std::atomic<bool> mainWorkRan{false};
    std::atomic<bool> aboutToSync{false};
    DispatchQueue("worker").async([&] {
        aboutToSync = true;
        // Nobody drives the main queue: this blocks until the process ends.
        DispatchQueue::main().sync([&] { mainWorkRan = true; });
        syncReturned = true;
    });
    DispatchQueue("later").asyncAfter(60.0, [capture] { ++*capture; });
    capture.reset();
    // Both the delayed work and the main-queue half of the sync are queued.
    while (!aboutToSync || RunLoop::main().pendingCount() < 2) std::this_thread::yield();
    Process::terminate();
    EXPECT_TRUE(syncReturned);
    EXPECT_FALSE(mainWorkRan);
    EXPECT_TRUE(watched.expired());
}

} // namespace
