// The information video's flow: a tap on close, a swipe down on the video and the end of any
// player item each dismiss the screen once; the end-of-playback observation ends with the
// coordinator, and removing an observer ends every registration it made.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/InfoVideo/InfoVideoCoordinator.hpp"

#include "AVFoundation/AVPlayerItem.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace info_video_test {

// Presents the information video over a plain root controller in a visible window and counts how
// often its flow reports a dismissal. open() builds a coordinator and subscribes to its start
// stream; a case then triggers one way of closing and lets the run loop move on before it looks at
// the root. The notification-center case below stands apart from this fixture and launches its own
// process.
class InfoVideoCoordinatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        root = Foundation::makeShared<UIViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The subscription's handler writes to this fixture, so it is dropped first, ahead of the
        // coordinator and the window.
        bag = Rx::DisposeBag();
        flow.reset();
        window.reset();
        Foundation::Process::terminate();
    }
    void open() {
        flow = make<InfoVideoCoordinator>(root, nullptr);
        // The start stream's first event is the screen's appearance; each later one a dismissal.
        closed = -1;
        // The count is set to -1 before subscribing, so the appearance brings it to 0 and the
        // first dismissal to 1.
        flow->start().subscribe([this](const BaseCoordinator::Event&) { ++closed; }).disposed(bag);
        Foundation::RunLoop::main().advance(1);
    }
    // Posts the end of an item that no player here is playing. The screen closes all the same,
    // which shows that the coordinator does not filter by sender.
    static void postEnd() {
        Foundation::NotificationCenter::defaultCenter()->post(
            AVPlayerItemDidPlayToEndTimeNotification,
            Foundation::makeShared<AVPlayerItem>(*Foundation::URL::make("file:///elsewhere.mp4")));
        Foundation::RunLoop::main().advance(1);
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<InfoVideoCoordinator> flow;
    Rx::DisposeBag bag;
    int closed = 0;
};

// The rounds share one root controller, so each must leave it with nothing presented and its
// coordinator released before the next one opens.
TEST_F(InfoVideoCoordinatorTest, CloseSwipeAndAnyItemsEndEachDismissOnce) {
    struct Case {
        const char* name;
        std::function<void(InfoVideoCoordinator&)> act;
    };
    const Case cases[] = {
        {"close",
         [](InfoVideoCoordinator& c) { UIInput::tap(c.viewController->rootView()->closeButton); }},
        {"swipe down",
         [](InfoVideoCoordinator& c) {
             UIInput::swipe(c.viewController->rootView()->videoView,
                            UISwipeGestureRecognizer::Direction::down);
         }},
        {"another item's end", [](InfoVideoCoordinator&) { postEnd(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        ASSERT_EQ(root->presentedViewController(), flow->viewController);
        c.act(*flow);
        Foundation::RunLoop::main().advance(1);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        EXPECT_EQ(closed, 1);
        // An end that arrives after the screen has gone must not be reported as a second
        // dismissal.
        postEnd();
        EXPECT_EQ(closed, 1) << "dismissed once";
        // Taken while the coordinator is alive, because its registrations are looked up by
        // observer address after it has been destroyed. The pointer serves as a key and is not
        // dereferenced here.
        const void* address = flow.get();
        // The subscription goes before the coordinator is released, so that nothing held by the
        // stream can keep it alive when the weak pointer is checked.
        bag = Rx::DisposeBag();
        std::weak_ptr<InfoVideoCoordinator> weak = flow;
        flow.reset();
        // Work still queued may hold a reference; draining the loop lets it finish before the
        // expiry check.
        Foundation::RunLoop::main().runUntilIdle();
        EXPECT_TRUE(weak.expired());
        EXPECT_EQ(Foundation::NotificationCenter::defaultCenter()->registrationCount(address), 0u);
    }
}

TEST(NotificationCenterSelectorTest, RegisteringTwiceDeliversTwiceAndRemovingEndsBoth) {
    Foundation::Process::launch();
    const auto center = Foundation::NotificationCenter::defaultCenter();
    // Observer and sender are plain integers because what counts is which object they are, not
    // what they hold.
    const auto observer = Foundation::makeShared<int>(0);
    const auto sender = Foundation::makeShared<int>(1);
    int calls = 0;
    center->addObserver(
        observer, [&](const Foundation::Notification&) { ++calls; }, "ended");
    center->addObserver(
        observer, [&](const Foundation::Notification&) { ++calls; }, "ended");
    // Adds 10 where the unfiltered handlers add 1, so the total tells which of them ran.
    center->addObserver(
        observer, [&](const Foundation::Notification&) { calls += 10; }, "ended", sender);
    center->post("ended", Foundation::makeShared<int>(2));
    EXPECT_EQ(calls, 2) << "any sender twice; the sender's filter left out";
    center->post("ended", sender);
    // The matching sender reaches all three registrations: 2 from before, plus 1, 1 and 10, makes
    // 14.
    EXPECT_EQ(calls, 14);
    EXPECT_EQ(center->registrationCount(observer.get()), 3u);
    // One call by observer address ends the two identical registrations and the filtered one
    // together; the next post leaves the total at 14.
    center->removeObserver(observer.get());
    center->post("ended", sender);
    EXPECT_EQ(calls, 14);
    EXPECT_EQ(center->registrationCount(observer.get()), 0u);
    Foundation::Process::terminate();
}

} // namespace info_video_test
