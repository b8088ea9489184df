// The keyboard observer: one event per height change, hide after show, nothing for unusable
// notifications, and the keyboard's curve as animation options.

#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Process.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "Vitalune/Extensions/UIKit/KeyboardNotificationCenter.hpp"

#include <gtest/gtest.h>

namespace {

using Event = KeyboardNotificationCenter::Event;

class KeyboardNotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        auto& keyboard = KeyboardNotificationCenter::shared();
        // The handlers capture the fixture, so these subscriptions must end before it is
        // destroyed. The bag holds them until TearDown.
        keyboard.keyboardWillShow().subscribe([this](const Event& e) { shows.push_back(e); }).disposed(bag);
        keyboard.keyboardWillHide().subscribe([this](const Event& e) { hides.push_back(e); }).disposed(bag);
    }
    void TearDown() override {
        // Replacing the bag ends the subscriptions while the process still runs. Waiting for the
        // destructor would be too late: members go in reverse order, so both vectors would be gone
        // before the bag.
        bag = Rx::DisposeBag();
        Foundation::Process::terminate();
    }
    static void post(const Foundation::Notification::Name& name, const CGRect& end) {
        Foundation::NotificationCenter::defaultCenter()->post(
            name, nullptr, UIKeyboard::userInfo(UIKeyboard::hiddenFrame(), end));
    }

    Rx::DisposeBag bag;
    std::vector<Event> shows, hides;
};

TEST_F(KeyboardNotificationCenterTest, OneEventPerHeightChange) {
    const CGRect shown = UIKeyboard::shownFrame();
    post(UIKeyboard::willShowNotification, shown);
    post(UIKeyboard::willShowNotification, shown);
    ASSERT_EQ(shows.size(), 1u) << "the same height twice is one event";
    EXPECT_EQ(shows[0].frame, shown);
    EXPECT_EQ(shows[0].duration, UIKeyboard::animationDuration);
    // The options keep the curve in the bits from 16 up, so a curve of 1 would be stored as 65536.
    EXPECT_EQ(shows[0].options.curve(), static_cast<std::uint64_t>(UIKeyboard::animationCurve) << 16);

    // The top moves up by 40 and the height grows by 40, so the bottom edge stays where it was and
    // only the height counts as changed.
    const CGRect taller{shown.origin.x, shown.origin.y - 40, shown.size.width, shown.size.height + 40};
    post(UIKeyboard::willShowNotification, taller);
    EXPECT_EQ(shows.size(), 2u) << "a height change is a new show";

    post(UIKeyboard::willHideNotification, UIKeyboard::hiddenFrame());
    post(UIKeyboard::willHideNotification, UIKeyboard::hiddenFrame());
    // Repeated hides are merged just as repeated shows are.
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_EQ(hides[0].frame, UIKeyboard::hiddenFrame());
}

TEST_F(KeyboardNotificationCenterTest, UnusableNotificationsGiveNoEvent) {
    // The first notification has no user info at all, and the second has an end frame of zero
    // height. Neither may reach a subscriber.
    Foundation::NotificationCenter::defaultCenter()->post(UIKeyboard::willShowNotification);
    post(UIKeyboard::willShowNotification, CGRect{0, 500, 390, 0});
    EXPECT_TRUE(shows.empty());
    EXPECT_TRUE(hides.empty());
    auto info = UIKeyboard::userInfo(UIKeyboard::hiddenFrame(), UIKeyboard::shownFrame());
    info.erase(UIKeyboard::animationDurationUserInfoKey);
    // Calls the conversion directly, since subscribers never see its fallback. With the duration
    // missing, the valid end frame is dropped too, and the result is a zero frame with the ease-in
    // curve.
    const auto e = KeyboardNotificationCenter::event({UIKeyboard::willShowNotification, nullptr, info});
    EXPECT_EQ(e.frame, CGRect::zero());
    EXPECT_EQ(e.options.curve(), UIViewAnimationOptions::curveEaseIn);
}

} // namespace
