#pragma once
// Gesture recognisers: the base state machine shared by tap, long press, pan and swipe. A
// recogniser is attached to one view; the event dispatcher feeds it the touches of every sequence
// that starts on that view or inside it, and arbitrates between the recognisers of one sequence
// (see UIEventDispatcher.hpp). Main queue only.
//
// States: possible → began → changed* → ended | cancelled for continuous gestures (pan, long
// press); possible → ended ("recognised") for discrete ones (tap, swipe); possible → failed when
// the touches do not make the gesture or arbitration refuses it. Targets are called on every
// change to began, changed, ended and cancelled, never on failed. After the sequence the
// dispatcher puts ended, cancelled and failed recognisers back to possible.

#include "CoreGraphics/CGGeometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class UIEvent;
class UIGestureRecognizer;
class UITouch;
class UIView;

// Every answer has a default, so a delegate overrides only what it decides.
class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;

    // Asked when the recogniser is about to leave possible; false makes it fail.
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer);
    // Asked for each pair in which one recogniser would keep the other from recognising; either
    // side answering true lets both recognise.
    virtual bool shouldRecognizeSimultaneously(UIGestureRecognizer& recognizer,
                                               UIGestureRecognizer& other);
    // Asked once per touch sequence before the recogniser sees the touch; false leaves it out.
    virtual bool shouldReceive(UIGestureRecognizer& recognizer, const UITouch& touch);
};

class UIGestureRecognizer : public std::enable_shared_from_this<UIGestureRecognizer> {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };
    static constexpr State recognized = State::ended;

    using Action = std::function<void(UIGestureRecognizer&)>;
    using ActionID = std::uint64_t;

    UIGestureRecognizer();
    UIGestureRecognizer(const UIGestureRecognizer&) = delete;
    UIGestureRecognizer& operator=(const UIGestureRecognizer&) = delete;
    virtual ~UIGestureRecognizer();

    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] std::shared_ptr<UIView> view() const { return view_.lock(); }

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    // Disabling a recogniser in the middle of its gesture cancels it.
    void setEnabled(bool enabled);
    // True by default: once recognised, the touches the view got are cancelled and it gets no more.
    [[nodiscard]] bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
    // False by default: when true, the view gets touch-down only once this recogniser has failed.
    [[nodiscard]] bool delaysTouchesBegan() const { return delaysTouchesBegan_; }
    void setDelaysTouchesBegan(bool delays) { delaysTouchesBegan_ = delays; }

    [[nodiscard]] std::shared_ptr<UIGestureRecognizerDelegate> delegate() const {
        return delegate_.lock();
    }
    // Held weakly.
    void setDelegate(std::weak_ptr<UIGestureRecognizerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    // The target-action pair of the platform as a closure; it should hold its owner weakly.
    ActionID addTarget(Action action);
    void removeTarget(ActionID id);

    // Touches of the current sequence that this recogniser follows and that are still down.
    [[nodiscard]] std::size_t numberOfTouches() const;
    // The centroid of the current (or, after the sequence, the last) touches in `view`'s
    // coordinates; nullptr means the window's.
    [[nodiscard]] CGPoint location(const UIView* view) const;

    // Whether this is a tap-like gesture that yields to a control under the finger when the
    // recogniser sits on one of the control's ancestors.
    [[nodiscard]] virtual bool yieldsToControls() const { return false; }

    // --- Called by the view that takes the recogniser and by the event dispatcher -------------
    void attach(std::weak_ptr<UIView> view) { view_ = std::move(view); }
    virtual void touchesBegan(const std::vector<std::shared_ptr<UITouch>>& touches,
                              const UIEvent& event);
    virtual void touchesMoved(const std::vector<std::shared_ptr<UITouch>>& touches,
                              const UIEvent& event);
    virtual void touchesEnded(const std::vector<std::shared_ptr<UITouch>>& touches,
                              const UIEvent& event);
    virtual void touchesCancelled(const std::vector<std::shared_ptr<UITouch>>& touches,
                                  const UIEvent& event);
    // The touch sequence is over. By default a recogniser still possible fails here; a tap that
    // waits for its next tap stays possible.
    virtual void sequenceDidEnd();
    // Back to possible, clearing what the last gesture left (called by the dispatcher).
    void resetToPossible();
    // Forces failed or cancelled from outside the state machine (arbitration, disabling).
    void failOrCancel();
    // The state change the arbitration accepted; calls the targets where the rules say so.
    void applyState(State state);

    // Asks the dispatcher for the change (it may refuse a begin) and applies what it allows. A
    // recogniser's own action may set cancelled or ended: the targets are called once more with
    // that state, and the touches of the sequence change nothing after it.
    void setState(State state);

protected:
    // Subclasses clear their own gesture data here.
    virtual void reset() {}
    [[nodiscard]] const std::vector<std::shared_ptr<UITouch>>& touches() const { return touches_; }

private:
    struct Target {
        ActionID id;
        Action action;
    };

    std::weak_ptr<UIView> view_;
    std::weak_ptr<UIGestureRecognizerDelegate> delegate_;
    std::vector<Target> targets_;
    std::vector<std::shared_ptr<UITouch>> touches_;
    CGPoint lastLocationInWindow_;
    ActionID nextTargetID_ = 1;
    State state_ = State::possible;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    bool delaysTouchesBegan_ = false;
};
