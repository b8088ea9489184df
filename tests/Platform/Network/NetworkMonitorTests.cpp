/*
 * Checks how the shared network monitor hands out its path, which the tests change by hand through
 * `setCurrentPath`. Listeners are called on the queue they name and need the main loop to run,
 * while stream subscribers hear a change during the call that makes it. The monitor's state lasts
 * as long as the launched process, so each test begins with a fresh launch.
 */
#include "Network/NetworkMonitor.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <vector>

using Foundation::DispatchQueue;
using Foundation::Process;
using Foundation::RunLoop;
using Network::NetworkMonitor;

namespace {

using Path = NetworkMonitor::Path;
using Status = NetworkMonitor::Status;
using Interface = NetworkMonitor::InterfaceType;

class NetworkMonitorTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(NetworkMonitorTest, StartsSatisfiedAndGoesWithTheProcess) {
    EXPECT_EQ(NetworkMonitor::shared()->currentPath(),
              (Path{Status::satisfied, Interface::wiredEthernet}));
    NetworkMonitor::shared()->setCurrentPath({Status::unsatisfied, Interface::other});

    // A second launch replaces the state set above; `shared()` is asked again afterwards so that
    // the new process's monitor is read.
    Process::launch();

    EXPECT_EQ(NetworkMonitor::shared()->currentPath().status, Status::satisfied);
}

TEST_F(NetworkMonitorTest, ListenerHearsTheCurrentPathInALaterTurnThenEachChange) {
    const auto monitor = NetworkMonitor::shared();
    std::vector<Path> heard;
    const auto listening = monitor->startListening(DispatchQueue::main(), [&](const Path& path) {
        EXPECT_TRUE(DispatchQueue::main().isCurrent());
        heard.push_back(path);
    });
    EXPECT_TRUE(heard.empty()) << "the first report never comes from inside startListening";
    RunLoop::main().runUntilIdle();

    // Three changes are made before the loop runs, and each is reported with its own path instead
    // of just the latest. A new interface under the same status counts as a change.
    monitor->setCurrentPath({Status::satisfied, Interface::cellular});
    monitor->setCurrentPath({Status::satisfied, Interface::cellular}); // no change, no report
    monitor->setCurrentPath({Status::satisfied, Interface::wifi});
    monitor->setCurrentPath({Status::unsatisfied, Interface::wifi});
    RunLoop::main().runUntilIdle();
    listening.dispose();
    // Made after the dispose, so it must not appear in the expected list.
    monitor->setCurrentPath({Status::satisfied, Interface::wifi});
    RunLoop::main().runUntilIdle();

    EXPECT_EQ(heard, (std::vector<Path>{{Status::satisfied, Interface::wiredEthernet},
                                        {Status::satisfied, Interface::cellular},
                                        {Status::satisfied, Interface::wifi},
                                        {Status::unsatisfied, Interface::wifi}}));
}

TEST_F(NetworkMonitorTest, PathUpdatesStartWithTheCurrentPath) {
    const auto monitor = NetworkMonitor::shared();
    monitor->setCurrentPath({Status::unsatisfied, Interface::other});
    std::vector<Status> heard;

    // The loop never runs in this test: the current path arrives inside `subscribe` and the next
    // one inside `setCurrentPath`.
    const auto subscription =
        monitor->pathUpdates().subscribe([&](const Path& p) { heard.push_back(p.status); });
    monitor->setCurrentPath({Status::satisfied, Interface::wifi});
    subscription.dispose();

    EXPECT_EQ(heard, (std::vector<Status>{Status::unsatisfied, Status::satisfied}));
}

} // namespace
