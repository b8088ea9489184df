/*
 * Drives the bounce button and the press-scale helper with simulated touches in a real window,
 * moving the run loop's clock by hand between steps. Press and release start animations, and the
 * tests read the scale shown at a given moment from the presentation layer. They also count taps,
 * since an animation must not take the touch away from the control. Other tests cover the active
 * look, the corner radius on different screens and how long title attributes last.
 */
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

class BounceBottomButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The window goes first, while the process it was created in is still running.
        window.reset();
        Foundation::Process::terminate();
    }
    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    // The horizontal scale shown on screen now.
    static CGFloat shownScale(const UIView& view) {
        // During an animation the view's own transform already holds the target value, and only
        // the presentation layer has the value in between. For a transform that only scales, the a
        // entry is the horizontal scale.
        return view.layer()->presentationOrSelf()->affineTransform().a;
    }

    std::shared_ptr<UIWindow> window;
};

TEST_F(BounceBottomButtonTest, ShrinksWhileHeldAndSpringsBackWithoutSwallowingTheTap) {
    auto button = Foundation::makeShared<BounceBottomButton>();
    button->setFrame({20, 700, 350, 56});
    window->addSubview(button);
    int taps = 0;
    button->addTarget(UIControlEvents::touchUpInside, [&] { ++taps; });

    auto finger = UIInput::touchDown(button);
    // Halfway through the press the scale must lie strictly between 1 and 0.95, which shows that
    // it is animated and not set at once.
    advance(BouncingButton::pressDuration / 2);
    EXPECT_LT(shownScale(*button), 1);
    EXPECT_GT(shownScale(*button), 0.95);
    for (const double held : {0.1, 0.5, 2.0}) {
        SCOPED_TRACE(held);
        // The steps add up, so the scale is checked 0.1, 0.6 and 2.6 seconds after the halfway
        // point. It must stay at 0.95 for as long as the finger is down.
        advance(held);
        EXPECT_NEAR(shownScale(*button), 0.95, 1e-9);
    }
    finger.lift();
    EXPECT_EQ(taps, 1);
    advance(BouncingButton::releaseDuration + 0.05);
    EXPECT_NEAR(shownScale(*button), 1, 1e-9);
    // The transform must be exactly the identity, not just close to it, so repeated presses leave
    // no remainder.
    EXPECT_EQ(button->transform(), CGAffineTransform::identity());
}

TEST_F(BounceBottomButtonTest, ActiveAndInactiveLooks) {
    auto button = Foundation::makeShared<BounceBottomButton>();
    button->setFrame({20, 700, 350, 56});
    window->addSubview(button);
    EXPECT_TRUE(button->isActive());
    EXPECT_EQ(button->backgroundColor(), UIColor::named("primary_medium_black"));
    EXPECT_EQ(button->currentTitle(), Foundation::Bundle::main()->localizedString(
                                          "common_words_continue", "", "Localization"));
    EXPECT_EQ(button->currentTitleColor(), UIColor(1, 1, 1, 1));
    EXPECT_EQ(button->layer()->cornerRadius(), 12);
    EXPECT_TRUE(button->clipsToBounds());
    EXPECT_EQ(button->scale(), 0.95);
    EXPECT_EQ(button->springBounciness(), 10);

    int taps = 0;
    button->addTarget(UIControlEvents::touchUpInside, [&] { ++taps; });
    // Setting false twice checks that a repeated call changes nothing, and the last step that
    // activating restores both the look and the taps.
    for (const bool active : {false, false, true}) {
        SCOPED_TRACE(active);
        button->setActive(active);
        EXPECT_EQ(button->backgroundColor(),
                  UIColor::named(active ? "primary_medium_black" : "secondary_bg_gray"));
        EXPECT_EQ(button->currentTitleColor(), UIColor(1, 1, 1, 1));
        const int before = taps;
        // The centre of the button: 20 + 350 / 2 = 195 and 700 + 56 / 2 = 728. Tapping the window
        // at a point, not the button itself, lets hit testing decide whether an inactive button
        // gets the touch.
        UIInput::tap(window, CGPoint{195, 728});
        EXPECT_EQ(taps, before + (active ? 1 : 0));
    }
}

TEST_F(BounceBottomButtonTest, AdaptiveRadiusFollowsTheScreen) {
    struct Case {
        CGSize screen;
        bool adaptive;
        CGFloat radius;
    };
    // The adaptive radius is 12 scaled by screen height over 812: about 8.39 at 568, about 13.24
    // at 896 and exactly 12 at 812. Without the flag it stays 12 on a small screen.
    const Case cases[] = {{{320, 568}, true, 12 * 568.0 / 812},
                          {{414, 896}, true, 12 * 896.0 / 812},
                          {{375, 812}, true, 12},
                          {{320, 568}, false, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.width);
        auto profile = UIDevice::current()->profile();
        profile.screenSize = c.screen;
        // The profile has to be in place before the button is made, because the radius is read
        // straight after construction.
        UIDevice::current()->setProfile(profile);
        const auto button = c.adaptive ? Foundation::makeShared<BounceBottomButton>(true)
                                       : Foundation::makeShared<BounceBottomButton>();
        EXPECT_NEAR(button->layer()->cornerRadius(), c.radius, 1e-9);
    }
}

TEST_F(BounceBottomButtonTest, TitleAttributesLastUntilTheTitleChanges) {
    auto button = Foundation::makeShared<BounceBottomButton>();
    button->setFrame({20, 700, 350, 56});
    window->addSubview(button);
    button->setTitle("Finish");
    button->applyTitleAttributes();
    // Gives nothing when the label has no attributed text, so the final comparison holds whether
    // the new title has another font or no attributes at all.
    const auto font = [&] {
        const auto text = button->titleLabel()->attributedText();
        return text ? text->attribute<UIFont>(NSAttributedString::Key::font, 0) : std::nullopt;
    };
    const auto expected = TextStyle(TextStyle::semibold20).font();
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(font(), expected);
    EXPECT_EQ(button->titleLabel()->text(), "Finish");

    // Pressing and releasing keeps the styled title.
    UIInput::tap(button);
    EXPECT_EQ(font(), expected);

    button->setTitle("Later");
    EXPECT_NE(font(), expected);
}

TEST_F(BounceBottomButtonTest, PressScaleShrinksAViewWhileTouchedAndLetsInnerButtonsTap) {
    auto card = Foundation::makeShared<UIView>();
    card->setFrame({0, 100, 390, 200});
    window->addSubview(card);
    auto inner = Foundation::makeShared<UIButton>();
    inner->setFrame({20, 20, 100, 44});
    card->addSubview(inner);
    int taps = 0;
    inner->addTarget(UIControlEvents::touchUpInside, [&] { ++taps; });
    int emitted = 0;

    const auto stream = addPressScaleAnimation(card);
    EXPECT_TRUE(card->gestureRecognizers().empty()) << "nothing happens before subscribing";
    // Subscribing is what attaches the gesture recognizer, and disposing removes it again. Keep
    // the subscription for as long as the effect is wanted.
    auto subscription = stream.subscribe([&](std::monostate) { ++emitted; });
    ASSERT_EQ(card->gestureRecognizers().size(), 1u);

    auto finger = UIInput::touchDown(inner);
    EXPECT_EQ(emitted, 1);
    advance(0.15);
    EXPECT_NEAR(shownScale(*card), 0.95, 1e-9);
    // The inner button covers x 20 to 120 and y 120 to 164 in the window, so this point is still
    // inside it and lifting there counts as a tap.
    finger.moveTo({75, 150});
    EXPECT_EQ(emitted, 1) << "moving the finger changes nothing";
    finger.lift();
    // One event for the touch going down and one for the lift, even though the touch landed on a
    // button inside the card.
    EXPECT_EQ(emitted, 2);
    EXPECT_EQ(taps, 1);
    advance(0.15);
    EXPECT_NEAR(shownScale(*card), 1, 1e-9);

    subscription.dispose();
    EXPECT_TRUE(card->gestureRecognizers().empty());
}

} // namespace
