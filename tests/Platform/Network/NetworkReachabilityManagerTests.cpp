/*
 * Checks the reachability manager, whose status the tests set by hand: how it is made, how one
 * manager becomes the process-wide default, and how its listener is told of changes. Reports are
 * queued on the listener's queue, so nothing is heard until the main loop runs, and stopping or
 * replacing the listener also drops reports still waiting there.
 */
#include "Network/NetworkReachabilityManager.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <vector>

using Foundation::DispatchQueue;
using Foundation::Process;
using Foundation::RunLoop;
using Network::NetworkReachabilityManager;
using ReachabilityStatus = NetworkReachabilityManager::NetworkReachabilityStatus;

namespace {

class NetworkReachabilityManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(NetworkReachabilityManagerTest, NeedsAHostAndStartsNotYetDetermined) {
    // An empty host yields no manager, so callers have to check the result of `make` before using
    // it.
    EXPECT_FALSE(NetworkReachabilityManager::make(""));
    const auto manager = NetworkReachabilityManager::make("example.com");
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->host(), "example.com");
    EXPECT_EQ(manager->status(), ReachabilityStatus::unknown);
    EXPECT_FALSE(manager->isReachable()) << "not determined is not known to be reachable";
    manager->setStatus(ReachabilityStatus::reachableCellular);
    EXPECT_TRUE(manager->isReachable());
}

TEST_F(NetworkReachabilityManagerTest, DefaultManagerIsAbsentUntilSetAndEndsWithTheProcess) {
    EXPECT_EQ(NetworkReachabilityManager::defaultManager(), nullptr);
    const auto manager = NetworkReachabilityManager::make("example.com");
    NetworkReachabilityManager::setDefaultManager(manager);
    EXPECT_EQ(NetworkReachabilityManager::defaultManager(), manager);
    manager->setStatus(ReachabilityStatus::reachableEthernetOrWiFi);
    // Read through the default, the status set on `manager` shows, because both refer to the same
    // object.
    EXPECT_TRUE(NetworkReachabilityManager::defaultManager()->isReachable());
    NetworkReachabilityManager::setDefaultManager(nullptr);
    EXPECT_EQ(NetworkReachabilityManager::defaultManager(), nullptr);

    // Set again so that the relaunch has something to clear. The local `manager` keeps the object
    // alive, so the null below means the default itself was reset.
    NetworkReachabilityManager::setDefaultManager(manager);
    Process::terminate();
    Process::launch();
    EXPECT_EQ(NetworkReachabilityManager::defaultManager(), nullptr) << "a fresh launch has none";
}

TEST_F(NetworkReachabilityManagerTest, ListenerHearsTheStatusLaterThenEachChangeUntilStopped) {
    const auto manager = NetworkReachabilityManager::make("example.com");
    std::vector<ReachabilityStatus> heard;
    manager->startListening(DispatchQueue::main(), [&](ReachabilityStatus status) {
        EXPECT_TRUE(DispatchQueue::main().isCurrent());
        heard.push_back(status);
    });
    EXPECT_TRUE(heard.empty()) << "never from inside startListening";
    RunLoop::main().runUntilIdle();

    manager->setStatus(ReachabilityStatus::reachableCellular);
    manager->setStatus(ReachabilityStatus::reachableCellular); // no change, no report
    manager->setStatus(ReachabilityStatus::reachableEthernetOrWiFi);
    manager->setStatus(ReachabilityStatus::unknown);
    // Delivers the reports so far, so that the next change is the one still queued when listening
    // stops.
    RunLoop::main().runUntilIdle();
    // Queued but not yet delivered when `stopListening` runs; the change after it finds no
    // listener. Neither may reach `heard`.
    manager->setStatus(ReachabilityStatus::notReachable);
    manager->stopListening();
    manager->setStatus(ReachabilityStatus::reachableCellular);
    RunLoop::main().runUntilIdle();

    EXPECT_EQ(heard, (std::vector<ReachabilityStatus>{ReachabilityStatus::unknown, ReachabilityStatus::reachableCellular,
                                          ReachabilityStatus::reachableEthernetOrWiFi, ReachabilityStatus::unknown}))
        << "a report queued before stopListening is dropped too";
}

TEST_F(NetworkReachabilityManagerTest, ANewListenerReplacesTheOldOne) {
    const auto manager = NetworkReachabilityManager::make("example.com");
    std::vector<int> heard;
    manager->startListening(DispatchQueue::main(), [&](ReachabilityStatus) { heard.push_back(1); });
    // Replaces the first listener before the loop has run, while its initial report is still due;
    // that report must not arrive.
    manager->startListening(DispatchQueue::main(), [&](ReachabilityStatus) { heard.push_back(2); });
    RunLoop::main().runUntilIdle();
    manager->setStatus(ReachabilityStatus::reachableCellular);
    RunLoop::main().runUntilIdle();

    // The second listener hears the initial status and then the one change. A surviving first
    // listener would have added a 1.
    EXPECT_EQ(heard, (std::vector<int>{2, 2}));
}

} // namespace
