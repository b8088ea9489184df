#include "Network/NetworkReachabilityManager.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <vector>

using Foundation::DispatchQueue;
using Foundation::Process;
using Foundation::RunLoop;
using Network::NetworkReachabilityManager;
using Status = NetworkReachabilityManager::NetworkReachabilityStatus;

namespace {

class NetworkReachabilityManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(NetworkReachabilityManagerTest, NeedsAHostAndStartsNotReachable) {
    EXPECT_FALSE(NetworkReachabilityManager::make(""));
    const auto manager = NetworkReachabilityManager::make("example.com");
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->host(), "example.com");
    EXPECT_EQ(manager->status(), Status::notReachable);
    EXPECT_FALSE(manager->isReachable());
    manager->setStatus(Status::reachableCellular);
    EXPECT_TRUE(manager->isReachable());
}

TEST_F(NetworkReachabilityManagerTest, ListenerHearsTheStatusLaterThenEachChangeUntilStopped) {
    const auto manager = NetworkReachabilityManager::make("example.com");
    std::vector<Status> heard;
    manager->startListening(DispatchQueue::main(), [&](Status status) {
        EXPECT_TRUE(DispatchQueue::main().isCurrent());
        heard.push_back(status);
    });
    EXPECT_TRUE(heard.empty()) << "never from inside startListening";
    RunLoop::main().runUntilIdle();

    manager->setStatus(Status::reachableCellular);
    manager->setStatus(Status::reachableCellular); // no change, no report
    manager->setStatus(Status::reachableEthernetOrWiFi);
    manager->setStatus(Status::unknown);
    RunLoop::main().runUntilIdle();
    manager->setStatus(Status::notReachable);
    manager->stopListening();
    manager->setStatus(Status::reachableCellular);
    RunLoop::main().runUntilIdle();

    EXPECT_EQ(heard, (std::vector<Status>{Status::notReachable, Status::reachableCellular,
                                          Status::reachableEthernetOrWiFi, Status::unknown}))
        << "a report queued before stopListening is dropped too";
}

TEST_F(NetworkReachabilityManagerTest, ANewListenerReplacesTheOldOne) {
    const auto manager = NetworkReachabilityManager::make("example.com");
    std::vector<int> heard;
    manager->startListening(DispatchQueue::main(), [&](Status) { heard.push_back(1); });
    manager->startListening(DispatchQueue::main(), [&](Status) { heard.push_back(2); });
    RunLoop::main().runUntilIdle();
    manager->setStatus(Status::reachableCellular);
    RunLoop::main().runUntilIdle();

    EXPECT_EQ(heard, (std::vector<int>{2, 2}));
}

} // namespace
