/*
 * Drives a connectivity service by setting reachability statuses on its manager and records what
 * its subject emits. Reports arrive through the main run loop, so a test sets statuses, drains the
 * loop and then compares the recorded list. The recorder also reads the service's own status
 * during delivery, which shows whether the stored value and the emitted one agree at that moment.
 */
#include "Vitalune/Services/Connection/ConnectionService.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using Foundation::Process;
using Foundation::RunLoop;
using Reachability = Network::NetworkReachabilityManager::NetworkReachabilityStatus;

namespace {

class ConnectionServiceTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override {
        // Replacing the bag ends the subscriptions, and with them the closures that keep the
        // services alive, while the process is still running.
        bag = Rx::DisposeBag();
        Process::terminate();
    }

    // Records each emission with the status the service held while it was delivered.
    struct Heard {
        ConnectionStatus status;
        std::optional<ConnectionStatus> statusDuringEmission;
        bool operator==(const Heard&) const = default;
    };
    // The closure owns the service, so a service that is listened to lives until the bag is
    // replaced. The release test must not call this, or its weak pointer could not expire.
    void listen(const std::shared_ptr<ConnectionService>& service) {
        auto heard = Foundation::makeShared<std::vector<Heard>>();
        service->connectionStatusSubject
            .subscribe([heard, service](ConnectionStatus status) {
                // Reading the status inside the callback proves that it is stored before the
                // subject emits.
                heard->push_back({status, service->_status()});
            })
            .disposed(bag);
        heardLists.push_back(heard);
    }
    std::vector<Heard> heardBy(std::size_t listener) const { return *heardLists.at(listener); }

    std::vector<std::shared_ptr<std::vector<Heard>>> heardLists;
    Rx::DisposeBag bag;
};

TEST_F(ConnectionServiceTest, FirstReportComesInALaterTurnAndOnlyNotReachableIsOffline) {
    const auto service = ConnectionService::make("example.com");
    ASSERT_TRUE(service->reachability);
    listen(service);
    EXPECT_FALSE(service->_status()) << "no status before the first report";
    EXPECT_TRUE(heardBy(0).empty());

    RunLoop::main().runUntilIdle();
    for (const auto status :
         {Reachability::reachableCellular, Reachability::reachableEthernetOrWiFi,
          Reachability::notReachable, Reachability::unknown, Reachability::notReachable})
        service->reachability->setStatus(status);
    // The five statuses are set within one turn and still arrive one by one, in order.
    RunLoop::main().runUntilIdle();

    // The first report is the manager's "not yet determined" at listening's start.
    using S = ConnectionStatus;
    // One starting report plus five set statuses gives six entries. The three online entries in a
    // row show that repeats are passed on, and the fifth shows that unknown counts as online.
    EXPECT_EQ(heardBy(0), (std::vector<Heard>{{S::online, S::online},
                                              {S::online, S::online},
                                              {S::online, S::online},
                                              {S::offline, S::offline},
                                              {S::online, S::online},
                                              {S::offline, S::offline}}));
}

TEST_F(ConnectionServiceTest, LateSubscriberGetsTheLastStatusAtOnce) {
    const auto service = ConnectionService::make("example.com");
    RunLoop::main().runUntilIdle();
    service->reachability->setStatus(Reachability::reachableEthernetOrWiFi);
    service->reachability->setStatus(Reachability::notReachable);
    RunLoop::main().runUntilIdle();

    // No turn runs between subscribing and the check, so the last status must be replayed during
    // the subscribe call itself, without the earlier online ones.
    listen(service);

    EXPECT_EQ(heardBy(0),
              (std::vector<Heard>{{ConnectionStatus::offline, ConnectionStatus::offline}}));
}

TEST_F(ConnectionServiceTest, WithoutAHostTheServiceStaysSilent) {
    for (const auto& host : {std::optional<std::string>(), std::optional<std::string>("")}) {
        const auto service = ConnectionService::make(host);
        // Each pass adds a list, so the two hosts are read back below as listeners 0 and 1.
        listen(service);
        RunLoop::main().runUntilIdle();

        EXPECT_FALSE(service->reachability);
        EXPECT_FALSE(service->_status());
    }
    EXPECT_TRUE(heardBy(0).empty());
    EXPECT_TRUE(heardBy(1).empty());
}

TEST_F(ConnectionServiceTest, ServiceThatIsGoneHearsNoMoreReports) {
    auto service = ConnectionService::make("example.com");
    // Holding the manager separately lets it outlive the service and still report.
    const auto manager = service->reachability;
    const std::weak_ptr<ConnectionService> weak = service;
    service.reset();

    manager->setStatus(Reachability::reachableCellular);
    RunLoop::main().runUntilIdle();

    EXPECT_TRUE(weak.expired()) << "the manager's listener holds the service weakly";
}

} // namespace
