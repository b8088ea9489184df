/*
 * Checks the bridges that turn notifications and user defaults keys into streams. Each test
 * subscribes, changes the center or the defaults, and compares what arrived, with disposal cutting
 * off anything later. Delivery happens within the post or set call unless a queue is given, in
 * which case the main loop has to run first.
 */
#include "Rx/Foundation+Rx.hpp"

#include "Foundation/Shared.hpp"
#include "RxTestSupport.hpp"

#include <string>

namespace foundation_rx_tests {

using namespace RxTest;
using Foundation::Notification;
using Foundation::NotificationCenter;
using Foundation::PropertyListValue;
using Foundation::UserDefaults;

namespace {

class RxFoundationTest : public RxTestCase {};

TEST_F(RxFoundationTest, NotificationStreamSeesItsNameUntilDisposed) {
    const auto center = NotificationCenter::defaultCenter();
    std::vector<std::string> seen;
    auto s = Rx::notification(center, "UIApplicationDidBecomeActiveNotification")
                 .subscribe([&](const Notification& n) { seen.push_back(n.name); });
    center->post("UIApplicationDidBecomeActiveNotification");
    // Another name on the same center, which the stream must leave out.
    center->post("UIApplicationWillResignActiveNotification");
    s.dispose();
    center->post("UIApplicationDidBecomeActiveNotification");
    EXPECT_EQ(seen, (std::vector<std::string>{"UIApplicationDidBecomeActiveNotification"}));
}

TEST_F(RxFoundationTest, NotificationsThroughAQueueArriveInALaterTurn) {
    const auto center = NotificationCenter::defaultCenter();
    int seen = 0;
    // With a queue given, post returns before the handler has run, so the count stays 0 until the
    // loop turns.
    auto s = Rx::notification(center, "tick", Foundation::DispatchQueue::main())
                 .subscribe([&](const Notification&) { ++seen; });
    center->post("tick");
    EXPECT_EQ(seen, 0);
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen, 1);
    s.dispose();
}

TEST_F(RxFoundationTest, UserDefaultsKeyStreamStartsWithTheCurrentValue) {
    const auto defaults = UserDefaults::standard();
    // Set before subscribing, so "a" arrives as the first element without any change.
    defaults->set(PropertyListValue(std::string("a")), "theme");
    std::vector<std::optional<PropertyListValue>> seen;
    auto s =
        Rx::observe(defaults, "theme").subscribe([&](const std::optional<PropertyListValue>& v) {
            seen.push_back(v);
        });
    defaults->set(PropertyListValue(std::string("b")), "theme");
    // A change to another key must not repeat the current theme.
    defaults->set(PropertyListValue(true), "other");
    // Removing the key is a change too and arrives as an empty optional, not as a completion.
    defaults->removeObject("theme");
    s.dispose();
    defaults->set(PropertyListValue(std::string("c")), "theme");
    EXPECT_EQ(seen, (std::vector<std::optional<PropertyListValue>>{
                        PropertyListValue(std::string("a")), PropertyListValue(std::string("b")),
                        std::nullopt}));
}

TEST_F(RxFoundationTest, StreamOfAGoneCenterJustCompletes) {
    auto center = Foundation::makeShared<NotificationCenter>();
    // The stream must not keep the center alive: after the reset below nobody owns it, and
    // subscribing completes at once instead of waiting for posts that cannot come.
    const auto stream = Rx::notification(center, "x");
    center.reset();
    bool completed = false;
    auto s = stream.subscribe(nullptr, nullptr, [&] { completed = true; });
    EXPECT_TRUE(completed);
}

} // namespace

} // namespace foundation_rx_tests
