// The dashboard card container: shrinking under a finger, springing back, and staying put for
// touches that start on a button or when the effect is off.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

namespace {

using DashboardView::ZoomInOutView;

// Simulated touches drive the card, and its transform is compared with the 0.95 scale below or
// with the identity. Each test places its own card and moves the clock with advance before it
// reads the transform. Touch points are in window coordinates, where the card spans x 20 to 320
// and y 100 to 300.
const auto pressed = CGAffineTransform::scale(0.95, 0.95);

class DashboardZoomInOutTest : public ToolkitViewTest {};

TEST_F(DashboardZoomInOutTest, ShrinksWhileHeldAndReturnsOnLift) {
    auto card = place(make<ZoomInOutView>(), {20, 100, 300, 200});
    auto finger = UIInput::touchDown(window, {170, 200});
    advance(0.2);
    EXPECT_EQ(card->transform(), pressed);
    finger.lift();
    advance(0.2);
    EXPECT_EQ(card->transform(), CGAffineTransform::identity());
}

TEST_F(DashboardZoomInOutTest, ADragRestoresTheCardAtOnce) {
    auto card = place(make<ZoomInOutView>(), {20, 100, 300, 200});
    auto finger = UIInput::touchDown(window, {170, 200});
    advance(0.2);
    // Without this check a card that never shrank would also pass the identity test below.
    ASSERT_EQ(card->transform(), pressed);
    // The finger ends at y 260, still inside the card, so the movement restores it and not leaving
    // its bounds.
    finger.drag({0, 60}, 0.2, 6);
    EXPECT_EQ(card->transform(), CGAffineTransform::identity()) << "the finger moved";
    finger.lift();
}

TEST_F(DashboardZoomInOutTest, TouchOnAButtonOrWithTheEffectOffLeavesTheSize) {
    auto card = place(make<ZoomInOutView>(), {20, 100, 300, 200});
    auto button = Foundation::makeShared<UIButton>();
    button->setFrame({10, 10, 80, 40});
    card->addSubview(button);
    int taps = 0;
    button->addTarget(UIControlEvents::touchUpInside, [&] { ++taps; });
    show();

    UIInput::tap(button);
    advance(0.2);
    EXPECT_FALSE(card->scaledAvail);
    EXPECT_EQ(card->transform(), CGAffineTransform::identity());
    EXPECT_EQ(taps, 1) << "the button works as usual";

    card->isScaleEffectEnabled = false;
    // {250, 250} is on the card but clear of the button, which covers x 30 to 110 and y 110 to
    // 150.
    auto finger = UIInput::touchDown(window, {250, 250});
    advance(0.2);
    EXPECT_TRUE(card->scaledAvail);
    EXPECT_EQ(card->transform(), CGAffineTransform::identity());
    finger.lift();
}

} // namespace
