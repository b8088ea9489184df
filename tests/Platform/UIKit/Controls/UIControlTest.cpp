/*
 * Simulated fingers drive controls in a window, and the tests check which events come out, in what
 * order, and what state the control is left in. Recording closures append event names to a list in
 * the fixture, which a test must clear before it reuses it for another case. The later tests read
 * the same events, gestures and setter calls as streams and check that nothing arrives once a
 * subscription has ended.
 */
#include "ControlsFixture.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIInput.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class UIControlTest : public ControlsTest {
protected:
    // Records the touch events a control sends, by name.
    void record(UIControl& control) {
        using E = UIControlEvents;
        const std::pair<E, const char*> names[] = {{E::touchDown, "down"},
                                                   {E::touchDragInside, "dragInside"},
                                                   {E::touchDragOutside, "dragOutside"},
                                                   {E::touchDragEnter, "enter"},
                                                   {E::touchDragExit, "exit"},
                                                   {E::touchUpInside, "upInside"},
                                                   {E::touchUpOutside, "upOutside"},
                                                   {E::touchCancel, "cancel"}};
        // Each closure owns its copy of the name but reaches the list through `this`, so the
        // fixture must outlive the targets.
        for (const auto& [event, name] : names)
            control.addTarget(event, [this, name = std::string(name)] { events.push_back(name); });
    }
    std::vector<std::string> events;
};

TEST_F(UIControlTest, TapsReachOnlyTouchableControlsWhileSendActionsAlwaysFires) {
    struct Case {
        const char* name;
        void (*spoil)(UIControl& button, UIView& parent, UIView& cover);
    };
    const Case cases[] = {
        {"hidden", [](UIControl& b, UIView&, UIView&) { b.setHidden(true); }},
        {"transparent", [](UIControl& b, UIView&, UIView&) { b.setAlpha(0); }},
        {"parent not interactive",
         [](UIControl&, UIView& p, UIView&) { p.setUserInteractionEnabled(false); }},
        {"covered", [](UIControl&, UIView&, UIView& c) { c.setHidden(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = add(CGRect{0, 100, 390, 200});
        auto button = add<UIButton>(CGRect{20, 20, 100, 44}, parent);
        // The cover has the parent's frame and is added after it, so once shown it lies over the
        // button. It starts hidden to let the first tap through.
        auto cover = add(CGRect{0, 100, 390, 200});
        cover->setHidden(true);
        int taps = 0;
        button->addTarget(UIControlEvents::touchUpInside, [&] { ++taps; });

        // (70, 142) is the button's centre in the window: x is 0 + 20 + 50, y is 100 + 20 + 22.
        UIInput::tap(window, CGPoint{70, 142});
        EXPECT_EQ(taps, 1) << "the untouched button takes a tap";

        c.spoil(*button, *parent, *cover);
        UIInput::tap(window, CGPoint{70, 142});
        EXPECT_EQ(taps, 1);
        // A tap aimed at the control itself throws when the control can't be touched, where a tap
        // at a point just misses. Neither counts, so sendActions, which needs no touch, brings the
        // total from 1 to 2.
        EXPECT_THROW(UIInput::tap(button), UIInputError);
        button->sendActions(UIControlEvents::touchUpInside);
        EXPECT_EQ(taps, 2);

        parent->removeFromSuperview();
        cover->removeFromSuperview();
    }
}

TEST_F(UIControlTest, TrackingReportsWhereTheFingerLifts) {
    struct Case {
        const char* name;
        CGPoint liftAt; // in window coordinates; the button spans (100, 300)-(200, 344)
        bool cancel;
        std::vector<std::string> expected;
    };
    // The button's right edge is at x = 200. A finger 60 points past it (260) still counts as
    // inside, one 100 points past it (300) as outside, so the limit of the slop lies between the
    // two.
    const Case cases[] = {
        {"inside", {150, 322}, false, {"down", "dragInside", "upInside"}},
        {"outside within the slop", {260, 322}, false, {"down", "dragInside", "upInside"}},
        {"beyond the slop", {300, 322}, false, {"down", "dragOutside", "exit", "upOutside"}},
        {"cancelled", {150, 322}, true, {"down", "dragInside", "cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = add<UIButton>(CGRect{100, 300, 100, 44});
        // The list belongs to the fixture and would otherwise still hold the previous case's
        // events.
        events.clear();
        record(*button);

        auto finger = UIInput::touchDown(button);
        EXPECT_TRUE(button->isHighlighted());
        finger.moveTo(c.liftAt);
        c.cancel ? finger.cancel() : finger.lift();

        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(button->isHighlighted());
        button->removeFromSuperview();
    }
}

TEST_F(UIControlTest, DisabledControlIgnoresTouchesAndDisablingMidTouchCancels) {
    auto button = add<UIButton>(CGRect{100, 300, 100, 44});
    record(*button);
    button->setEnabled(false);
    UIInput::tap(window, CGPoint{150, 322});
    EXPECT_TRUE(events.empty());

    button->setEnabled(true);
    auto finger = UIInput::touchDown(button);
    // Disabling sends the cancel and ends the tracking, so the lift that follows adds neither
    // upInside nor upOutside.
    button->setEnabled(false);
    finger.lift();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "cancel"}));
    EXPECT_EQ(button->state(), UIControlState::disabled);
}

} // namespace

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"

namespace {

TEST_F(UIControlTest, StreamsOfControlEventsAndGesturesEndWithTheirSubscription) {
    auto button = add<UIButton>(CGRect{100, 300, 100, 44});
    auto tapper = Foundation::makeShared<UITapGestureRecognizer>();
    auto card = add(CGRect{0, 500, 390, 100});
    card->addGestureRecognizer(tapper);
    int taps = 0;
    std::vector<UIGestureRecognizer::State> states;
    {
        // The bag owns both subscriptions and ends them at the closing brace, so the two taps
        // after the block reach neither closure.
        Rx::DisposeBag bag;
        bag.insert(tap(button).subscribe([&](std::monostate) { ++taps; }));
        bag.insert(
            gestureEvents(tapper).subscribe([&](const std::shared_ptr<UITapGestureRecognizer>& r) {
                states.push_back(r->state());
            }));
        UIInput::tap(button);
        UIInput::tap(card);
        // The button lists an event while a stream of it is subscribed; the last check shows that
        // ending the subscription takes it off again.
        EXPECT_EQ(button->allControlEvents(), UIControlEvents::touchUpInside);
    }
    UIInput::tap(button);
    UIInput::tap(card);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(states, (std::vector<UIGestureRecognizer::State>{UIGestureRecognizer::recognized}));
    EXPECT_EQ(button->allControlEvents(), UIControlEvents::none);
}

} // namespace

namespace {

// Counts the calls of its selected and highlighted setters, as a subclass overriding them does.
class CountingControl : public UIControl {
public:
    void setSelected(bool selected) override {
        ++selectedCalls;
        UIControl::setSelected(selected);
    }
    int selectedCalls = 0;
};

TEST_F(UIControlTest, SelectedAndHighlightedStreamsStartWithTheValueAndHearEverySetterCall) {
    auto control = add<CountingControl>(CGRect{20, 100, 100, 44});
    control->setSelected(true);
    std::vector<bool> selected;
    std::vector<bool> highlighted;
    auto a = isSelectedValue(control).subscribe([&selected](const bool& v) { selected.push_back(v); });
    auto b = isHighlightedValue(control).subscribe(
        [&highlighted](const bool& v) { highlighted.push_back(v); });
    control->setSelected(true); // a repeat is heard: the caller decides about repeats
    control->setSelected(false);
    // The first true is the value at the time of subscribing, the second is the repeated call,
    // then comes false. The counter also stands at 3, because it includes the call made before
    // subscribing but nothing for the subscription itself.
    EXPECT_EQ(selected, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(control->selectedCalls, 3);
    {
        auto finger = UIInput::touchDown(control);
        EXPECT_TRUE(control->isHighlighted());
        finger.lift();
    }
    // At least false at the start, true on touch down and false after the lift. Repeats are let
    // through, so the exact number is left open.
    ASSERT_GE(highlighted.size(), 3u);
    EXPECT_EQ(highlighted.front(), false);
    EXPECT_TRUE(std::find(highlighted.begin(), highlighted.end(), true) != highlighted.end());
    EXPECT_EQ(highlighted.back(), false);
    a.dispose();
    b.dispose();
    control->setSelected(true);
    EXPECT_EQ(selected.size(), 3u) << "nothing after disposal";
}

} // namespace
