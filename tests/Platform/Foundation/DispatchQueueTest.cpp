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

class DispatchQueueTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(DispatchQueueTest, EqualDeadlinesRunInQueuedOrder) {
    std::vector<int> order;
    const auto deadline = Foundation::DispatchTime::now() + 1.0;
    for (int i = 0; i < 5; ++i) {
        DispatchQueue::main().asyncAfter(deadline, [&order, i] { order.push_back(i); });
    }
    RunLoop::main().advance(0.999);
    EXPECT_TRUE(order.empty());
    RunLoop::main().advance(0.001);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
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
    DispatchQueue("worker").async([&] { onMain = Foundation::isMainThread(); });
    EXPECT_TRUE(Foundation::isMainThread());
    RunLoop::main().runUntilIdle();
    EXPECT_FALSE(onMain);
}

TEST_F(DispatchQueueTest, AdvanceStopsAtEachDeadline) {
    std::vector<double> seen;
    const double start = Foundation::currentMediaTime();
    DispatchQueue::main().asyncAfter(0.5, [&] { seen.push_back(Foundation::currentMediaTime() - start); });
    DispatchQueue::main().asyncAfter(2.0, [&] { seen.push_back(Foundation::currentMediaTime() - start); });
    RunLoop::main().advance(3.0);
    EXPECT_EQ(seen, (std::vector<double>{0.5, 2.0}));
    EXPECT_DOUBLE_EQ(Foundation::currentMediaTime() - start, 3.0);
}

} // namespace
