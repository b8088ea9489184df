// The slider under a finger and in code, and a two-finger pinch.

#include "ControlsFixture.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIPinchGestureRecognizer.hpp"
#include "UIKit/UISlider.hpp"

#include <vector>

namespace {

using State = UIGestureRecognizer::State;

// The value is the finger's distance along the thumb's travel: (100 - 14) / 172 = 0.5. At 400 the
// finger is past the end and the value stops at 1. Each move that changes the value sends one
// event, and the lift adds none.
TEST_F(ControlsTest, ASliderFollowsTheFingerAcrossItsTrackAndTellsEachMove) {
    // The thumb's centre travels from 14 to 186: 172 points for the whole range.
    const auto slider = add<UISlider>({0, 100, 200, UISlider::height});
    std::vector<float> sent;
    slider->addTarget(UIControlEvents::valueChanged, [&] { sent.push_back(slider->value()); });
    auto finger = UIInput::touchDown(window, {14, 115});
    EXPECT_TRUE(sent.empty()) << "already at 0";
    finger.moveTo({100, 115});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    finger.moveTo({400, 115});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    finger.lift();
    EXPECT_EQ(sent, (std::vector<float>{0.5f, 1}));

    // In code: clamped, silent.
    slider->setMaximumValue(2);
    slider->setValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    slider->setValue(-1, true);
    // The minimum is still 0, so -1 is raised to it. As with the 5 before, no event is sent.
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_EQ(sent.size(), 2u);

    // Not continuous: one report when the finger lifts.
    slider->setContinuous(false);
    auto second = UIInput::touchDown(window, {57, 115});
    // With the maximum at 2 the middle of the track is worth 1. The touch at 57 and this move both
    // change the value, but nothing is sent until the lift.
    second.moveTo({100, 115});
    EXPECT_EQ(sent.size(), 2u);
    second.lift();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FLOAT_EQ(sent.back(), 1);
}

// The scale is the present distance between the fingers over the distance at touch down: 150 / 100
// = 1.5. The location is their midpoint, (100 + 250) / 2 = 175.
TEST_F(ControlsTest, APinchScalesByTheFingersDistanceAndLastsWhileAFingerIsDown) {
    const auto view = add({0, 0, 390, 400});
    const auto pinch = Foundation::makeShared<UIPinchGestureRecognizer>();
    std::vector<std::pair<State, CGFloat>> seen;
    pinch->addTarget([&](UIGestureRecognizer& r) {
        seen.emplace_back(r.state(), static_cast<UIPinchGestureRecognizer&>(r).scale());
    });
    view->addGestureRecognizer(pinch);
    auto a = UIInput::touchDown(window, {100, 200});
    auto b = UIInput::touchDown(window, {200, 200});
    EXPECT_EQ(pinch->numberOfTouches(), 2u);
    b.moveTo({204, 200});
    // The distance went from 100 to 104. Until the threshold is passed the target is not called,
    // so the next move yields the first entry.
    EXPECT_EQ(pinch->state(), State::possible) << "4 points is below the threshold";
    b.moveTo({250, 200});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::pair(State::began, CGFloat(1.5)));
    EXPECT_EQ(pinch->location(nullptr), (CGPoint{175, 200}));
    b.lift();
    EXPECT_EQ(pinch->numberOfTouches(), 1u);
    a.moveTo({110, 200});
    EXPECT_EQ(pinch->state(), State::changed) << "one finger left keeps the pinch";
    a.lift();
    EXPECT_EQ(seen.back().first, State::ended);

    // The first finger lifting first ends the pinch with the sequence.
    seen.clear();
    auto c = UIInput::touchDown(window, {100, 200});
    auto d = UIInput::touchDown(window, {200, 200});
    d.moveTo({150, 200});
    EXPECT_EQ(seen.back(), std::pair(State::began, CGFloat(0.5)));
    // Above, the second finger left first and the pinch went on. Here the first one leaves, which
    // ends it at once although the other finger is still down.
    c.lift();
    EXPECT_EQ(seen.back().first, State::ended);
    d.moveTo({160, 200});
    EXPECT_EQ(seen.back().first, State::ended) << "the finger left behind changes nothing";
}

} // namespace
