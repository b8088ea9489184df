/*
 * Drives touches through small view trees and checks which gesture recogniser, button or scroll
 * view hears of them, and in what order. Targets attached by the fixture's watch write into one
 * shared log, so a case builds its views, sends input through UIInput and compares the whole log
 * with the expected lines. Later tests read a recogniser's state, translation and velocity
 * directly while time passes only as far as the finger's holds and timed moves say. Because the
 * log and the added views outlive a case, they have to be cleared before the next one starts.
 */
#include "ControlsFixture.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILongPressGestureRecognizer.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UISwipeGestureRecognizer.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using State = UIGestureRecognizer::State;

// Agrees to every pair it is asked about. Setting it on one of two recognisers is enough for both
// to recognise, as the press with tap and swipe with pan cases show; the other one there has no
// delegate.
struct Simultaneous : UIGestureRecognizerDelegate {
    bool shouldRecognizeSimultaneously(UIGestureRecognizer&, UIGestureRecognizer&) override {
        return true;
    }
};

// Turns a state into the word used in the expected logs. The switch has no default, and a value
// that matches no case falls through to "?", so an unexpected state shows up as a readable
// mismatch in the log.
const char* name(State state) {
    switch (state) {
    case State::possible:
        return "possible";
    case State::began:
        return "began";
    case State::changed:
        return "changed";
    case State::ended:
        return "ended";
    case State::cancelled:
        return "cancelled";
    case State::failed:
        return "failed";
    }
    return "?";
}

// Shares one log among everything a test watches, which makes the order between a recogniser and a
// control as testable as the calls themselves.
class GestureArbitrationTest : public ControlsTest {
public:
    // Logs "<who> <state>" for every target call of `recognizer`, collapsing runs of changed.
    template <class R> std::shared_ptr<R> watch(std::shared_ptr<R> recognizer, std::string who) {
        // The target keeps a raw pointer to the fixture and its own copy of the name, so it may be
        // called only while the fixture lives. The state is read inside the call, when the
        // recogniser is in the state being reported.
        recognizer->addTarget([this, who](UIGestureRecognizer& r) {
            const auto entry = who + " " + name(r.state());
            // Only neighbours collapse: if another watched object logs between two changes, a
            // second "changed" line appears. Expected logs therefore do not depend on how many
            // moves a drag is split into, but do still show what came between them.
            if (r.state() == State::changed && !log.empty() && log.back() == entry) return;
            log.push_back(entry);
        });
        // Handing the same pointer back lets a case create, watch and attach a recogniser in one
        // expression.
        return recognizer;
    }
    // Logs the three events that tell how a touch on a control went: it arrived, it was lifted
    // inside, or it was taken away by something else.
    void watch(UIControl& control, std::string who) {
        control.addTarget(UIControlEvents::touchDown,
                          [this, who] { log.push_back(who + " down"); });
        control.addTarget(UIControlEvents::touchUpInside,
                          [this, who] { log.push_back(who + " upInside"); });
        control.addTarget(UIControlEvents::touchCancel,
                          [this, who] { log.push_back(who + " cancel"); });
    }

    std::vector<std::string> log;
    // Kept by the fixture so that the delegate stays alive for the whole test, whether or not a
    // recogniser holds on to it.
    std::shared_ptr<Simultaneous> simultaneous = Foundation::makeShared<Simultaneous>();
};

// Every case gets the fixture as an argument, since the lambdas in the table capture nothing. The
// order of the expected lines matters as much as their presence.
TEST_F(GestureArbitrationTest, RecognisersOfOneTouchFollowTheRules) {
    struct Case {
        const char* name;
        std::function<void(GestureArbitrationTest&)> run;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a press of duration 0 recognises together with a tap when allowed",
         [](GestureArbitrationTest& t) {
             auto card = t.add(CGRect{0, 100, 390, 200});
             auto press = t.watch(Foundation::makeShared<UILongPressGestureRecognizer>(), "press");
             // With no duration to wait for, the press begins at touch-down. A tap is known only
             // at the lift, so "press began" comes first and the tap would lose without the
             // delegate set next.
             press->setMinimumPressDuration(0);
             press->setDelegate(t.simultaneous);
             card->addGestureRecognizer(press);
             card->addGestureRecognizer(
                 t.watch(Foundation::makeShared<UITapGestureRecognizer>(), "tap"));
             UIInput::tap(card);
         },
         {"press began", "press ended", "tap ended"}},
        {"without the delegate the press keeps the tap from recognising",
         [](GestureArbitrationTest& t) {
             auto card = t.add(CGRect{0, 100, 390, 200});
             auto press = t.watch(Foundation::makeShared<UILongPressGestureRecognizer>(), "press");
             // Same setup as the case before, minus the delegate. The press has already begun at
             // touch-down, which shuts the tap out before the lift could complete it.
             press->setMinimumPressDuration(0);
             card->addGestureRecognizer(press);
             card->addGestureRecognizer(
                 t.watch(Foundation::makeShared<UITapGestureRecognizer>(), "tap"));
             UIInput::tap(card);
         },
         {"press began", "press ended"}},
        {"a card's tap gives way to a button inside it",
         [](GestureArbitrationTest& t) {
             auto card = t.add(CGRect{0, 100, 390, 200});
             auto button = t.add<UIButton>(CGRect{20, 20, 100, 44}, card);
             t.watch(*button, "button");
             card->addGestureRecognizer(
                 t.watch(Foundation::makeShared<UITapGestureRecognizer>(), "tap"));
             UIInput::tap(button);
             // The card reaches from y 100 to 300, while the button covers x 20 to 120 and y 120
             // to 164 of the window. This point therefore hits the card alone, and the single "tap
             // ended" in the log comes from here, not from the tap on the button.
             UIInput::tap(t.window, CGPoint{300, 250}); // beside the button
         },
         {"button down", "button upInside", "tap ended"}},
        {"a card's press of duration 0 lets a button inside it keep its tap",
         [](GestureArbitrationTest& t) {
             auto card = t.add(CGRect{0, 100, 390, 200});
             auto button = t.add<UIButton>(CGRect{20, 20, 100, 44}, card);
             t.watch(*button, "button");
             auto press = t.watch(Foundation::makeShared<UILongPressGestureRecognizer>(), "press");
             press->setMinimumPressDuration(0);
             // The press recognises at once, so if it cancelled touches in its view the button
             // would lose its tap. The expected log also shows that the recogniser hears of the
             // touch before the button does, both at touch-down and at the lift.
             press->setCancelsTouchesInView(false);
             press->setDelegate(t.simultaneous);
             card->addGestureRecognizer(press);
             UIInput::tap(button);
         },
         {"press began", "button down", "press ended", "button upInside"}},
        {"a scroll view's pan cancels the touches of the button under the finger",
         [](GestureArbitrationTest& t) {
             auto scroll = t.add<UIScrollView>(CGRect{0, 0, 390, 600});
             scroll->setContentSize({390, 2000});
             auto button = t.add<UIButton>(CGRect{0, 250, 390, 100}, scroll);
             t.watch(*button, "button");
             t.watch(scroll->panGestureRecognizer(), "pan");
             // Deceleration is switched off so the content stops where the finger leaves it,
             // giving an exact offset of 100. The content is 2000 high in a view of 600, so there
             // is room for it.
             UIInput::scroll(scroll, 100, {.decelerate = false});
             // Putting the offset in the log lets one comparison cover both the events and the
             // distance scrolled. The cast drops any fraction.
             t.log.push_back("offset " +
                             std::to_string(static_cast<int>(scroll->contentOffset().y)));
         },
         {"button down", "button cancel", "pan began", "pan changed", "pan ended", "offset 100"}},
        {"a scroll view that does not scroll leaves the button its tap",
         [](GestureArbitrationTest& t) {
             auto scroll = t.add<UIScrollView>(CGRect{0, 0, 390, 600});
             scroll->setContentSize({390, 2000});
             // The gesture is the same as in the case before, but with scrolling off no pan takes
             // the touch. The button keeps it through the finger's movement and still counts the
             // lift as inside.
             scroll->setScrollEnabled(false);
             auto button = t.add<UIButton>(CGRect{0, 250, 390, 100}, scroll);
             t.watch(*button, "button");
             UIInput::scroll(scroll, 100, {.decelerate = false});
             t.log.push_back("offset " +
                             std::to_string(static_cast<int>(scroll->contentOffset().y)));
         },
         {"button down", "button upInside", "offset 0"}},
        {"a delaying recogniser holds the button's touch-down back until it fails",
         [](GestureArbitrationTest& t) {
             auto card = t.add(CGRect{0, 100, 390, 200});
             auto button = t.add<UIButton>(CGRect{20, 20, 100, 44}, card);
             t.watch(*button, "button");
             auto pan = t.watch(Foundation::makeShared<UIPanGestureRecognizer>(), "pan");
             // While this pan is undecided the button is told nothing, which is why "held" is
             // logged before "button down".
             pan->setDelaysTouchesBegan(true);
             card->addGestureRecognizer(pan);
             auto finger = UIInput::touchDown(button);
             t.log.push_back("held");
             // Lifting without having moved makes the pan fail. The button then gets the withheld
             // touch-down followed by the lift, in that order.
             finger.lift();
             auto dragging = UIInput::touchDown(button);
             // Four moves of 10 points carry the finger well past the pan's threshold, with moves
             // left over to report as changed. The pan succeeds this time, so the withheld
             // touch-down is dropped and the button hears neither a down nor a cancel.
             dragging.drag({0, 40}, 0.2, 4);
             dragging.lift();
         },
         {"held", "button down", "button upInside", "pan began", "pan changed", "pan ended"}},
        {"a pan that begins first makes a swipe on the same view fail",
         [](GestureArbitrationTest& t) {
             auto view = t.add(CGRect{0, 100, 390, 400});
             auto swipe = t.watch(Foundation::makeShared<UISwipeGestureRecognizer>(), "swipe");
             swipe->setDirection({UISwipeGestureRecognizer::Direction::up});
             // The swipe is attached before the pan and loses all the same: what decides is which
             // one recognises first, not the order of adding.
             view->addGestureRecognizer(swipe);
             view->addGestureRecognizer(
                 t.watch(Foundation::makeShared<UIPanGestureRecognizer>(), "pan"));
             UIInput::swipe(view, UISwipeGestureRecognizer::Direction::up);
         },
         {"pan began", "pan changed", "pan ended"}},
        {"a swipe and a pan allowed together both recognise",
         [](GestureArbitrationTest& t) {
             auto view = t.add(CGRect{0, 100, 390, 400});
             auto swipe = t.watch(Foundation::makeShared<UISwipeGestureRecognizer>(), "swipe");
             swipe->setDirection({UISwipeGestureRecognizer::Direction::up});
             // Since runs of changed collapse only when adjacent, the single "pan changed" after
             // "swipe ended" proves the swipe was recognised straight after the pan began, before
             // the pan reported a change.
             swipe->setDelegate(t.simultaneous);
             view->addGestureRecognizer(swipe);
             view->addGestureRecognizer(
                 t.watch(Foundation::makeShared<UIPanGestureRecognizer>(), "pan"));
             UIInput::swipe(view, UISwipeGestureRecognizer::Direction::up);
         },
         {"pan began", "swipe ended", "pan changed", "pan ended"}},
        {"a swipe the wrong way fails",
         [](GestureArbitrationTest& t) {
             auto view = t.add(CGRect{0, 100, 390, 400});
             auto swipe = t.watch(Foundation::makeShared<UISwipeGestureRecognizer>(), "swipe");
             swipe->setDirection({UISwipeGestureRecognizer::Direction::up});
             view->addGestureRecognizer(swipe);
             // The downward swipe must leave no entry. The upward one after it shows that the
             // failure lasts for one touch and the recogniser is ready again.
             UIInput::swipe(view, UISwipeGestureRecognizer::Direction::down);
             UIInput::swipe(view, UISwipeGestureRecognizer::Direction::up);
         },
         {"swipe ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Views of the case before would lie under or over the new ones and could take the touch,
        // and old log lines would spoil the comparison.
        removeAdded();
        log.clear();
        c.run(*this);
        EXPECT_EQ(log, c.expected);
    }
}

// Holds just short of and just past the duration bracket the moment the press begins, without any
// real waiting.
TEST_F(GestureArbitrationTest, LongPressBeginsAfterItsDurationOnTheClock) {
    auto view = add(CGRect{0, 100, 390, 200});
    auto press = watch(Foundation::makeShared<UILongPressGestureRecognizer>(), "press");
    press->setMinimumPressDuration(0.5);
    view->addGestureRecognizer(press);

    UIInput::longPress(view, 0.4);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(press->state(), State::possible) << "failed, then reset for the next touch";

    auto finger = UIInput::touchDown(view);
    // The two holds come to 0.49 and then 0.51 seconds, on either side of the required 0.5.
    finger.hold(0.49);
    EXPECT_TRUE(log.empty());
    finger.hold(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"press began"}));
    // Movement makes a press fail only before it has begun; from then on it is reported as
    // changed, as this long move shows.
    finger.moveTo({100, 250});
    finger.lift();
    EXPECT_EQ(log, (std::vector<std::string>{"press began", "press changed", "press ended"}));

    log.clear();
    auto moved = UIInput::touchDown(view);
    moved.moveTo({200 + 30, 200}); // beyond the allowable movement before the duration
    // One second is twice the duration, so the silence can come only from the movement and not
    // from too short a press.
    moved.hold(1);
    moved.lift();
    EXPECT_TRUE(log.empty());
}

TEST_F(GestureArbitrationTest, PanStartsAfterTenPointsAndMeasuresFromTouchDown) {
    auto view = add(CGRect{0, 100, 390, 400});
    auto pan = Foundation::makeShared<UIPanGestureRecognizer>();
    std::vector<CGPoint> translations;
    // The translation is read in the call itself, so the vector holds what an action would see at
    // began, changed and ended. Capturing by reference keeps the recogniser from owning itself
    // through its own target.
    pan->addTarget(
        [&](UIGestureRecognizer&) { translations.push_back(pan->translation(nullptr)); });
    view->addGestureRecognizer(pan);

    auto finger = UIInput::touchDown(window, CGPoint{100, 200});
    // Nine points from the start is too little; the next move, to twelve, begins the pan.
    finger.moveTo({100, 209});
    EXPECT_EQ(pan->state(), State::possible);
    finger.moveTo({100, 212});
    EXPECT_EQ(pan->state(), State::began);
    finger.moveTo({100, 232}, 0.1);
    // From y 212 to 232 is 20 points in 0.1 seconds, hence 200 points per second.
    EXPECT_NEAR(pan->velocity(nullptr).y, 200, 1e-9);
    finger.lift();
    // The first value is 12, not the 2 points beyond the threshold, because the distance counts
    // from touch-down. The lift adds no movement and repeats 32.
    EXPECT_EQ(translations, (std::vector<CGPoint>{{0, 12}, {0, 32}, {0, 32}}));
}

// A pan's speed at the lift is that of the finger's last move: a lift where the finger already
// stood keeps it (as a mouse's release adds one), moves that came at one instant (a mouse's
// events taken together) count over the time since the sample before them, and a finger still
// for more than 40 ms has none.
TEST_F(GestureArbitrationTest, APansSpeedAtTheLiftIsThatOfTheLastMove) {
    // Ten moves of 10 points down, 30 ms apart.
    const struct Case {
        const char* name;
        int burst;        // moves of 10 points more at the last move's instant
        double stillFor;  // seconds the finger stays still before it lifts
        bool movesToLift; // a move to where the finger stands, 1 ms before the lift
        double expected;  // points per second down
    } cases[] = {
        {"lifted as it moves", 0, 0, false, 10 / 0.03},
        {"a move where it stands, then lifted", 0, 0, true, 10 / 0.03},
        {"still for 30 ms", 0, 0.03, false, 10 / 0.03},
        {"still for 50 ms", 0, 0.05, false, 0},
        {"five more moves at one instant", 5, 0, false, (10 + 50) / 0.03},
    };
    auto view = add(CGRect{0, 0, 390, 800});
    auto pan = Foundation::makeShared<UIPanGestureRecognizer>();
    view->addGestureRecognizer(pan);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects a negative speed, so a missing ended call fails the check instead of
        // passing as a speed of 0.
        CGFloat speed = -1;
        // The pan serves all the cases, but this target refers to the speed variable of one round.
        // The token is kept so the target can be removed before that variable goes away.
        const auto target = pan->addTarget([&](UIGestureRecognizer& recognizer) {
            if (recognizer.state() == State::ended) speed = pan->velocity(nullptr).y;
        });
        auto finger = UIInput::touchDown(window, CGPoint{100, 100});
        finger.hold(0.2);
        finger.drag({0, 100}, 0.3, 10);
        // A duration of 0 puts these moves at the instant of the last one. With five of them the
        // finger ends at y 250, having gone 10 + 50 points in the 0.03 seconds since the sample
        // before, or 2000 points per second.
        for (int i = 1; i <= c.burst; ++i)
            finger.moveTo({100, 200 + 10.0 * i}, 0);
        if (c.stillFor > 0) finger.hold(c.stillFor);
        if (c.movesToLift) finger.moveTo(finger.location(), 0.001);
        finger.lift();
        EXPECT_NEAR(speed, c.expected, 1e-6);
        pan->removeTarget(target);
    }
}

// The action changes the state of the very recogniser that is calling it, and the rest of the drag
// must then stay silent.
TEST_F(GestureArbitrationTest, APanItsOwnActionCancelsOrEndsHearsItOnceMoreAndNothingAfter) {
    struct Case {
        const char* name;
        State setTo;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"cancelled at its beginning", State::cancelled, {"pan began", "pan cancelled"}},
        {"ended at its beginning", State::ended, {"pan began", "pan ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto view = add(CGRect{0, 100, 390, 400});
        auto pan = watch(Foundation::makeShared<UIPanGestureRecognizer>(), "pan");
        const auto setTo = c.setTo;
        // watch has already added the logging target, and "began" is logged ahead of the state set
        // here. Setting the state calls the targets again, so the check for began stops this one
        // from setting it a second time.
        pan->addTarget([setTo](UIGestureRecognizer& r) {
            if (r.state() == State::began) r.setState(setTo);
        });
        view->addGestureRecognizer(pan);
        auto finger = UIInput::touchDown(window, CGPoint{100, 200});
        // Six moves of 10 points leave several to come after the pan has begun and been stopped,
        // which is what tests the silence afterwards.
        finger.drag({60, 0}, 0.2, 6);
        finger.lift();
        EXPECT_EQ(log, c.log) << "the moves and the lift after it call nothing";
        EXPECT_EQ(pan->state(), State::possible) << "ready for the next gesture";
        // Takes the view away so that the next case's touch at the same point reaches its own new
        // view and pan.
        view->removeFromSuperview();
    }
}

} // namespace
