#pragma once
// Routes a touch sequence to the gesture recognisers of the touched view and its ancestors and to
// the touched view itself, and arbitrates between the recognisers. A shared instance of the
// Process; main queue only. One sequence runs at a time; a second finger that lands inside a
// view whose recognisers follow it joins those recognisers (not the touched view: its moves and
// lifts go to the recognisers alone, and the sequence ends with the first finger), a second
// finger is ignored while either finger's view or an ancestor is exclusive-touch, and any other
// second finger cancels the running sequence and starts its own.
//
// Rules, applied when a recogniser asks to leave possible (to began, or straight to recognised):
// - it fails when it is disabled, when its delegate's gestureRecognizerShouldBegin says no, or
//   when it yields to controls (a single tap) and an enabled control lies between the touched view
//   and the recogniser's view (the control keeps its own taps);
// - it fails when another recogniser of the sequence has already begun or been recognised and
//   neither delegate allows the two together;
// - once it begins, every recogniser still possible that may not recognise with it fails, and when
//   it cancels touches in the view, the touched view gets touchesCancelled and nothing more.
// A recogniser that delays touch-down keeps the view's touches back until it fails; the view then
// gets what it missed. A scroll view's pan cancelling its content's touches, a long press with
// duration 0 that recognises beside others, and a card's tap giving way to a button inside it all
// follow from these rules.

#include "UIKit/UIGestureRecognizer.hpp"
#include "UIKit/UITouch.hpp"

#include <memory>
#include <optional>
#include <vector>

class UIView;

class UIEventDispatcher {
public:
    [[nodiscard]] static std::shared_ptr<UIEventDispatcher> shared();

    // Starts a sequence on `hitView` (what the window's hit test gave; nullptr: nothing happens).
    // A sequence still running is cancelled first, unless the rules for a second finger apply.
    void touchBegan(const std::shared_ptr<UITouch>& touch, const std::shared_ptr<UIView>& hitView);
    // The touch has been updated (location, time) by the driver before each of these.
    void touchMoved(const std::shared_ptr<UITouch>& touch);
    void touchEnded(const std::shared_ptr<UITouch>& touch);
    void touchCancelled(const std::shared_ptr<UITouch>& touch);

    [[nodiscard]] bool isTracking() const { return sequence_.has_value(); }
    // The recognisers that follow the running sequence, in delivery order (touched view first).
    [[nodiscard]] std::vector<std::shared_ptr<UIGestureRecognizer>> activeRecognizers() const;

    // A recogniser's request to change state: applies what the rules allow.
    void requestState(UIGestureRecognizer& recognizer, UIGestureRecognizer::State state);

    // While any token it gives lives, a transition is on screen (a present, dismiss, push or
    // pop). One that runs by itself blocks touches: a finger that lands starts nothing, while a
    // sequence already running goes on. One driven interactively lets touches through, as on the
    // phone, so that a finger can steer it.
    [[nodiscard]] std::shared_ptr<void> holdTransition(bool interactive);
    // The same as holdTransition(false).
    [[nodiscard]] std::shared_ptr<void> blockTouches() { return holdTransition(false); }
    [[nodiscard]] bool isBlockingTouches() const { return blocks_ > 0; }
    // Whether any transition, interactive or not, is on screen.
    [[nodiscard]] bool isTransitioning() const { return transitions_ > 0; }

private:
    enum class Delivery { delayed, delivering, cancelled };
    struct Sequence {
        std::shared_ptr<UITouch> touch;
        std::shared_ptr<UIView> view;
        std::vector<std::shared_ptr<UIGestureRecognizer>> recognizers;
        // Further fingers that joined the recognisers; their moves and lifts go to them alone.
        std::vector<std::shared_ptr<UITouch>> joined;
        Delivery delivery = Delivery::delivering;
        bool viewGotBegan = false;
        bool viewGotEnd = false;
        bool ended = false;
    };

    // Handles a finger that lands while a sequence runs; false when it starts a sequence of its own.
    [[nodiscard]] bool startsSecondTouch(const std::shared_ptr<UITouch>& touch,
                                         const std::shared_ptr<UIView>& hitView);
    [[nodiscard]] bool contains(const UIGestureRecognizer& recognizer) const;
    // Gives a joined finger's move or lift to the recognisers; false for any other touch.
    bool deliverJoined(const std::shared_ptr<UITouch>& touch, bool lifted);
    [[nodiscard]] bool mayBegin(UIGestureRecognizer& recognizer) const;
    [[nodiscard]] bool controlBetween(const UIGestureRecognizer& recognizer) const;
    void cancelViewTouches();
    void releaseDelayedTouchesIfFree();
    void deliverToView(UITouch::Phase phase);
    void finish();

    std::optional<Sequence> sequence_;
    int blocks_ = 0;
    int transitions_ = 0;
};

// Whether either recogniser's delegate lets the two recognise at the same time.
[[nodiscard]] bool canRecognizeSimultaneously(UIGestureRecognizer& a, UIGestureRecognizer& b);
