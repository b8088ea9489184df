/*
 * Carries a touch from landing to lift: touchBegan gathers the recognisers from the touched view
 * upwards into a Sequence, each later step goes to them first and to the view second, and finish
 * closes it. Recognisers can call back into requestState during these steps, which may fail
 * others, cancel the view's touches or release held ones. Handlers may also end or replace the
 * sequence, so loops run over a copy of the recogniser list and sequence_ is checked again
 * afterwards. Everything the touched view hears passes through deliverToView, which the delivery
 * state opens or shuts.
 */
#include "UIKit/UIEventDispatcher.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIEvent.hpp"
#include "UIKit/UITouch.hpp"
#include "UIKit/UIView.hpp"

#include <algorithm>
#include <cassert>

using State = UIGestureRecognizer::State;

std::shared_ptr<UIEventDispatcher> UIEventDispatcher::shared() {
    return Foundation::Process::current().shared<UIEventDispatcher>();
}

// The token points at nothing; its deleter does the work when the last copy goes, taking back
// exactly what was added here. An interactive transition adds 0 to blocks_ and 1 to transitions_,
// so it counts as on screen without blocking touches.
std::shared_ptr<void> UIEventDispatcher::holdTransition(bool interactive) {
    const int blocks = interactive ? 0 : 1;
    blocks_ += blocks;
    ++transitions_;
    // Held weakly, so a token that outlives the dispatcher does nothing when released.
    std::weak_ptr<UIEventDispatcher> weak = shared();
    return std::shared_ptr<void>(nullptr, [weak, blocks](void*) {
        if (const auto self = weak.lock()) {
            self->blocks_ -= blocks;
            --self->transitions_;
        }
    });
}

// One yes is enough, and b's delegate is asked only when a's is absent or declines. Each delegate
// gets its own recogniser as the first argument.
bool canRecognizeSimultaneously(UIGestureRecognizer& a, UIGestureRecognizer& b) {
    if (const auto delegate = a.delegate();
        delegate && delegate->shouldRecognizeSimultaneously(a, b))
        return true;
    const auto delegate = b.delegate();
    return delegate && delegate->shouldRecognizeSimultaneously(b, a);
}

std::vector<std::shared_ptr<UIGestureRecognizer>> UIEventDispatcher::activeRecognizers() const {
    if (!sequence_) return {};
    return sequence_->recognizers;
}

void UIEventDispatcher::touchBegan(const std::shared_ptr<UITouch>& touch,
                                   const std::shared_ptr<UIView>& hitView) {
    assert(Foundation::isMainThread() && "touches are delivered on the main queue");
    if (blocks_ > 0) return;
    if (sequence_ && startsSecondTouch(touch, hitView)) return;
    if (sequence_) touchCancelled(sequence_->touch);
    if (!hitView) return;

    Sequence sequence;
    sequence.touch = touch;
    sequence.view = hitView;
    for (auto view = hitView; view; view = view->superview()) {
        for (const auto& recognizer : view->gestureRecognizers()) {
            if (!recognizer || !recognizer->isEnabled()) continue;
            // A recogniser refused here is left out of the whole sequence: it gets none of its
            // touches and has no say in arbitration.
            if (const auto delegate = recognizer->delegate();
                delegate && !delegate->shouldReceive(*recognizer, *touch))
                continue;
            recognizer->attach(view);
            sequence.recognizers.push_back(recognizer);
        }
    }
    // One delaying recogniser is enough to hold the view's touches back.
    const bool delayed =
        std::any_of(sequence.recognizers.begin(), sequence.recognizers.end(),
                    [](const auto& recognizer) { return recognizer->delaysTouchesBegan(); });
    sequence.delivery = delayed ? Delivery::delayed : Delivery::delivering;
    // Stored before any delivery, because requestState looks the recogniser up here; one that
    // begins at touch-down would otherwise skip arbitration.
    sequence_ = std::move(sequence);

    const UIEvent event({touch}, touch->timestamp());
    const auto recognizers = sequence_->recognizers;
    for (const auto& recognizer : recognizers) {
        // A handler may have ended this sequence or started another; comparing the touch tells the
        // two apart.
        if (!sequence_ || sequence_->touch != touch) return;
        // An earlier recogniser in this loop may have begun and failed this one.
        if (recognizer->state() == State::failed) continue;
        recognizer->touchesBegan({touch}, event);
    }
    // The view comes last, so a recogniser that began above and cancels touches has already shut
    // delivery, and the view never hears of the finger.
    if (sequence_ && sequence_->touch == touch) deliverToView(UITouch::Phase::began);
}

bool UIEventDispatcher::deliverJoined(const std::shared_ptr<UITouch>& touch, bool lifted) {
    if (!sequence_) return false;
    auto& joined = sequence_->joined;
    const auto found = std::find(joined.begin(), joined.end(), touch);
    if (found == joined.end()) return false;
    // Removed before the recognisers hear of it, so any later event for this finger matches
    // neither list nor main touch and is dropped.
    if (lifted) joined.erase(found);
    const UIEvent event({touch}, touch->timestamp());
    const auto recognizers = sequence_->recognizers;
    for (const auto& recognizer : recognizers) {
        const auto state = recognizer->state();
        // A recogniser that is finished stays in the list until the sequence ends but gets no more
        // touches. The state is read anew each time, since the previous handler may have changed
        // it.
        if (state == State::failed || state == State::ended || state == State::cancelled) continue;
        if (lifted)
            recognizer->touchesEnded({touch}, event);
        else
            recognizer->touchesMoved({touch}, event);
    }
    return true;
}

void UIEventDispatcher::touchMoved(const std::shared_ptr<UITouch>& touch) {
    if (deliverJoined(touch, false)) return;
    if (!sequence_ || sequence_->touch != touch) return;
    const UIEvent event({touch}, touch->timestamp());
    const auto recognizers = sequence_->recognizers;
    for (const auto& recognizer : recognizers) {
        const auto state = recognizer->state();
        if (state == State::failed || state == State::ended || state == State::cancelled) continue;
        recognizer->touchesMoved({touch}, event);
    }
    if (sequence_ && sequence_->touch == touch) deliverToView(UITouch::Phase::moved);
}

void UIEventDispatcher::touchEnded(const std::shared_ptr<UITouch>& touch) {
    if (deliverJoined(touch, true)) return;
    if (!sequence_ || sequence_->touch != touch) return;
    // Set before the recognisers hear of the lift: if a delaying one fails during it,
    // releaseDelayedTouchesIfFree sees the flag and gives the view both began and ended.
    sequence_->ended = true;
    const UIEvent event({touch}, touch->timestamp());
    const auto recognizers = sequence_->recognizers;
    for (const auto& recognizer : recognizers) {
        const auto state = recognizer->state();
        if (state == State::failed || state == State::ended || state == State::cancelled) continue;
        recognizer->touchesEnded({touch}, event);
    }
    if (!sequence_ || sequence_->touch != touch) return;
    // Does nothing if the view already got its end through a release above, or if its touches are
    // still held; finish gives those a last chance.
    deliverToView(UITouch::Phase::ended);
    finish();
}

void UIEventDispatcher::touchCancelled(const std::shared_ptr<UITouch>& touch) {
    if (deliverJoined(touch, true)) return;
    if (!sequence_ || sequence_->touch != touch) return;
    sequence_->ended = true;
    const UIEvent event({touch}, touch->timestamp());
    const auto recognizers = sequence_->recognizers;
    for (const auto& recognizer : recognizers)
        recognizer->touchesCancelled({touch}, event);
    if (!sequence_ || sequence_->touch != touch) return;
    if (sequence_->delivery == Delivery::delivering) {
        deliverToView(UITouch::Phase::cancelled);
        // Shuts delivery, so the release step in finish has nothing left to send.
        sequence_->delivery = Delivery::cancelled;
    }
    finish();
}

// Needs a running sequence. The recognisers hear of the end while it still exists, so that a
// failure at this point can still release held touches.
void UIEventDispatcher::finish() {
    auto recognizers = sequence_->recognizers;
    for (const auto& recognizer : recognizers)
        recognizer->sequenceDidEnd();
    // A delaying recogniser that has just failed lets the view have the whole sequence now.
    if (sequence_) releaseDelayedTouchesIfFree();
    // Cleared before the resets below: from here on a state request finds no sequence and is
    // applied without arbitration. The local copy keeps the recognisers alive.
    sequence_.reset();
    for (const auto& recognizer : recognizers) {
        const auto state = recognizer->state();
        if (state == State::ended || state == State::cancelled || state == State::failed)
            recognizer->resetToPossible();
    }
}

namespace {
// The view itself counts as well as its ancestors; a null view gives false.
bool exclusiveAlong(std::shared_ptr<UIView> view) {
    for (; view; view = view->superview())
        if (view->isExclusiveTouch()) return true;
    return false;
}
} // namespace

bool UIEventDispatcher::startsSecondTouch(const std::shared_ptr<UITouch>& touch,
                                          const std::shared_ptr<UIView>& hitView) {
    // A finger inside a view whose recognisers follow the running sequence joins them: they
    // count it (a pan limited to one touch fails), the touched view does not get it.
    for (auto view = hitView; view; view = view->superview()) {
        for (const auto& recognizer : sequence_->recognizers) {
            // One recogniser attached to the hit view or an ancestor is enough; the finger then
            // goes to all unfinished recognisers of the sequence, not just to the one that
            // matched.
            if (recognizer->view() != view) continue;
            const UIEvent event({touch}, touch->timestamp());
            const auto recognizers = sequence_->recognizers;
            for (const auto& r : recognizers) {
                const auto state = r->state();
                if (state == State::failed || state == State::ended || state == State::cancelled)
                    continue;
                r->touchesBegan({touch}, event);
            }
            // The handlers above may have ended the sequence. The finger still counts as handled
            // then and starts nothing of its own.
            if (sequence_) sequence_->joined.push_back(touch);
            return true;
        }
    }
    // While an exclusive-touch view handles a finger nothing else gets one, and an exclusive
    // view gets none while another view handles one.
    return exclusiveAlong(sequence_->view) || exclusiveAlong(hitView);
}

bool UIEventDispatcher::contains(const UIGestureRecognizer& recognizer) const {
    if (!sequence_) return false;
    return std::any_of(sequence_->recognizers.begin(), sequence_->recognizers.end(),
                       [&](const auto& entry) { return entry.get() == &recognizer; });
}

// Stops short of the recogniser's own view, so a control does not block a recogniser attached to
// itself. With a label inside a button inside a card, a tap on the card finds the button and gets
// true; if the button is disabled the walk goes on. Needs a running sequence.
bool UIEventDispatcher::controlBetween(const UIGestureRecognizer& recognizer) const {
    const auto owner = recognizer.view();
    for (auto view = sequence_->view; view && view != owner; view = view->superview()) {
        const auto control = std::dynamic_pointer_cast<UIControl>(view);
        if (control && control->isEnabled()) return true;
    }
    return false;
}

// Called only for a recogniser of the running sequence. Its view is asked before its delegate, and
// either can refuse.
bool UIEventDispatcher::mayBegin(UIGestureRecognizer& recognizer) const {
    if (!recognizer.isEnabled()) return false;
    if (const auto view = recognizer.view(); view && !view->gestureRecognizerShouldBegin(recognizer))
        return false;
    if (const auto delegate = recognizer.delegate();
        delegate && !delegate->gestureRecognizerShouldBegin(recognizer))
        return false;
    if (recognizer.yieldsToControls() && controlBetween(recognizer)) return false;
    for (const auto& other : sequence_->recognizers) {
        if (other.get() == &recognizer) continue;
        const auto state = other->state();
        const bool active =
            state == State::began || state == State::changed || state == State::ended;
        if (active && !canRecognizeSimultaneously(recognizer, *other)) return false;
    }
    return true;
}

void UIEventDispatcher::requestState(UIGestureRecognizer& recognizer, State state) {
    // A recogniser outside the running sequence has no rivals there, so its state is applied as
    // asked.
    if (!contains(recognizer)) {
        recognizer.applyState(state);
        return;
    }
    // Going from possible straight to ended, as a tap does, counts as beginning too. Later steps
    // such as began to changed need no permission.
    const bool beginning =
        recognizer.state() == State::possible && (state == State::began || state == State::ended);
    if (!beginning) {
        recognizer.applyState(state);
        // A failure may have removed the last recogniser holding the view's touches back.
        if (state == State::failed && sequence_) releaseDelayedTouchesIfFree();
        return;
    }
    if (!mayBegin(recognizer)) {
        recognizer.applyState(State::failed);
        if (sequence_) releaseDelayedTouchesIfFree();
        return;
    }
    const auto recognizers = sequence_->recognizers;
    for (const auto& other : recognizers) {
        // Those already active need no check: mayBegin would have refused this recogniser had one
        // of them not allowed it.
        if (other.get() == &recognizer || other->state() != State::possible) continue;
        if (!canRecognizeSimultaneously(recognizer, *other)) other->failOrCancel();
    }
    // The view's touches are settled before the recogniser's own state changes. Until then it
    // still counts as possible, so if it delays touches itself, the release below keeps them held.
    if (recognizer.cancelsTouchesInView())
        cancelViewTouches();
    else if (sequence_)
        releaseDelayedTouchesIfFree();
    recognizer.applyState(state);
}

void UIEventDispatcher::cancelViewTouches() {
    if (!sequence_) return;
    auto& sequence = *sequence_;
    if (sequence.delivery == Delivery::cancelled) return;
    // A view whose touches were held back never got a began, so it gets no cancel either; marking
    // the delivery is enough.
    if (sequence.delivery == Delivery::delivering) deliverToView(UITouch::Phase::cancelled);
    if (sequence_) sequence_->delivery = Delivery::cancelled;
}

// Needs a running sequence. Held touches go out once no delaying recogniser is still possible.
void UIEventDispatcher::releaseDelayedTouchesIfFree() {
    auto& sequence = *sequence_;
    if (sequence.delivery != Delivery::delayed) return;
    const bool stillHeld =
        std::any_of(sequence.recognizers.begin(), sequence.recognizers.end(), [](const auto& r) {
            return r->delaysTouchesBegan() && r->state() == State::possible;
        });
    if (stillHeld) return;
    // Must come first, as deliverToView drops everything while the delivery is delayed.
    sequence.delivery = Delivery::delivering;
    deliverToView(UITouch::Phase::began);
    // The finger has already lifted, so the view gets began and ended in a row and a quick tap is
    // not lost.
    if (sequence_ && sequence_->ended) deliverToView(UITouch::Phase::ended);
}

// Keeps the view's events in order: began at most once, moves only after it, and a single closing
// event, either ended or cancelled.
void UIEventDispatcher::deliverToView(UITouch::Phase phase) {
    auto& sequence = *sequence_;
    if (sequence.delivery != Delivery::delivering) return;
    // Copied, because a handler that ends the sequence destroys what the reference points to. For
    // the same reason the flags below are set before each call, which also stops a nested delivery
    // from repeating the event.
    const auto view = sequence.view;
    const auto touch = sequence.touch;
    const UIEvent event({touch}, touch->timestamp());
    switch (phase) {
    case UITouch::Phase::began:
        if (sequence.viewGotBegan) return;
        sequence.viewGotBegan = true;
        view->touchesBegan({touch}, &event);
        break;
    case UITouch::Phase::moved:
    case UITouch::Phase::stationary:
        if (sequence.viewGotBegan) view->touchesMoved({touch}, &event);
        break;
    case UITouch::Phase::ended:
        if (!sequence.viewGotBegan || sequence.viewGotEnd) return;
        sequence.viewGotEnd = true;
        view->touchesEnded({touch}, &event);
        break;
    case UITouch::Phase::cancelled:
        if (!sequence.viewGotBegan || sequence.viewGotEnd) return;
        sequence.viewGotEnd = true;
        view->touchesCancelled({touch}, &event);
        break;
    }
}
