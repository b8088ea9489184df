#include "Foundation/NotificationCenter.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using Foundation::DispatchQueue;
using Foundation::Notification;
using Foundation::NotificationCenter;
using Foundation::Process;
using Foundation::RunLoop;

namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { Process::launch(); }
    void TearDown() override { Process::terminate(); }
};

TEST_F(NotificationCenterTest, DeliversAtOnceOnThePostersThreadByName) {
    const auto center = NotificationCenter::defaultCenter();
    std::vector<std::string> seen;
    std::thread::id deliveredOn;
    auto token = center->addObserver("FCMToken", std::nullopt, [&](const Notification& note) {
        deliveredOn = std::this_thread::get_id();
        seen.push_back(*note.userInfo.at("token").getIf<std::string>());
    });
    auto everything = center->addObserver(
        "", std::nullopt, [&](const Notification& note) { seen.push_back("any:" + note.name); });

    std::thread::id poster;
    std::thread([&] {
        poster = std::this_thread::get_id();
        center->post("FCMToken", nullptr, {{"token", "abc"}});
    }).join();
    center->post("willTerminate");

    EXPECT_EQ(seen, (std::vector<std::string>{"abc", "any:FCMToken", "any:willTerminate"}));
    EXPECT_EQ(deliveredOn, poster);
}

TEST_F(NotificationCenterTest, QueuedObserverRunsOnItsQueueInPostingOrder) {
    const auto center = NotificationCenter::defaultCenter();
    std::vector<std::string> seen;
    auto token = center->addObserver(
        "didEnterBackground", DispatchQueue::main(), [&](const Notification& note) {
            EXPECT_TRUE(DispatchQueue::main().isCurrent());
            seen.push_back(*note.userInfo.at("n").getIf<std::string>());
        });
    center->post("didEnterBackground", nullptr, {{"n", "1"}});
    center->post("didEnterBackground", nullptr, {{"n", "2"}});
    EXPECT_TRUE(seen.empty());
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
}

TEST_F(NotificationCenterTest, ReleasedTokenStopsDeliveryIncludingQueuedWork) {
    const auto center = NotificationCenter::defaultCenter();
    int direct = 0;
    int queued = 0;
    auto directToken =
        center->addObserver("name", std::nullopt, [&](const Notification&) { ++direct; });
    {
        auto queuedToken = center->addObserver("name", DispatchQueue::main(),
                                               [&](const Notification&) { ++queued; });
        center->post("name");
    }
    directToken = {};
    center->post("name");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(direct, 1);
    EXPECT_EQ(queued, 0);
}

TEST_F(NotificationCenterTest, ObserverMayRemoveItselfWhileBeingCalled) {
    const auto center = NotificationCenter::defaultCenter();
    int calls = 0;
    Foundation::ObservationToken token;
    token = center->addObserver("once", std::nullopt, [&](const Notification&) {
        ++calls;
        token.invalidate();
    });
    center->post("once");
    center->post("once");
    EXPECT_EQ(calls, 1);
}

} // namespace
