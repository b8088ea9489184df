/*
 * Fades a blur by moving a visual-effect view's effect between two values with a linear property
 * animator. beginAnimations() works out the pair, puts the view at the first value and starts the
 * animator towards the second. seekTo() then pauses that animator and places it by elapsed time,
 * and resume() lets it run on or replaces it with one heading back to the first value. clean()
 * ends whichever animator is current and lets go of it.
 */
#include "Vitalune/Components/Transitions/ZephViewPropertyViewContext.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"
#include "UIKit/UIVisualEffectView.hpp"

namespace {

using Effect = std::optional<UIBlurEffect>;

// An empty optional stands for no effect.
struct Effects {
    Effect start;
    Effect end;
};

// The effect disappears only for a target opacity of exactly 0. With any other opacity, 0.5 for
// instance, both ends are the view's present effect and nothing visibly changes.
Effects effectsOf(const UIVisualEffectView& view, const ZephTargetState& state, bool appearing) {
    const Effect appeared = view.effect();
    const Effect disappeared = state.opacity && *state.opacity == 0 ? Effect() : appeared;
    return appearing ? Effects{disappeared, appeared} : Effects{appeared, disappeared};
}

// UIKit treats releasing a paused or stopped animator as an error, so an animator is brought to
// its end before it is dropped.
void settle(const std::shared_ptr<UIViewPropertyAnimator>& animator) {
    if (!animator) return;
    if (animator->state() == UIViewAnimatingState::active) animator->stopAnimation(false);
    // The state is read again because finishAnimation() is valid only once stopped; this also
    // covers an animator that was stopped earlier.
    if (animator->state() == UIViewAnimatingState::stopped)
        animator->finishAnimation(UIViewAnimatingPosition::current);
}

} // namespace

ZephViewPropertyViewContext::ZephViewPropertyViewContext(std::weak_ptr<ZephAnimator> animator,
                                                         std::shared_ptr<UIView> snapshot,
                                                         ZephTargetState targetState,
                                                         bool appearing)
    : ZephAnimatorViewContext(std::move(animator), std::move(snapshot), std::move(targetState),
                              appearing) {}

ZephViewPropertyViewContext::~ZephViewPropertyViewContext() = default;

bool ZephViewPropertyViewContext::canAnimate(const UIView& view, const ZephTargetState& state,
                                             bool /*appearing*/) {
    return dynamic_cast<const UIVisualEffectView*>(&view) && state.opacity.has_value();
}

double ZephViewPropertyViewContext::beginAnimations() {
    const auto effectView = std::dynamic_pointer_cast<UIVisualEffectView>(snapshot());
    if (!effectView) return 0;
    const auto effects = effectsOf(*effectView, targetState(), appearing());
    effectView->setEffect(effects.start);
    std::weak_ptr<UIVisualEffectView> weak = effectView;
    viewPropertyAnimator_ = Foundation::makeShared<UIViewPropertyAnimator>(
        duration(), UIViewAnimationCurve::linear, [weak, end = effects.end] {
            if (const auto view = weak.lock()) view->setEffect(end);
        });
    viewPropertyAnimator_->startAnimation();
    return duration();
}

void ZephViewPropertyViewContext::seekTo(double timePassed) {
    // The duration check keeps the division below away from zero.
    if (!viewPropertyAnimator_ || !(duration() > 0)) return;
    viewPropertyAnimator_->pauseAnimation();
    // At 0.1 s of a 0.4 s duration the fraction is 0.25.
    viewPropertyAnimator_->setFractionComplete(timePassed / duration());
}

double ZephViewPropertyViewContext::resume(double timePassed, bool reverse) {
    const auto effectView = std::dynamic_pointer_cast<UIVisualEffectView>(snapshot());
    if (!effectView) return 0;
    if (reverse) {
        settle(viewPropertyAnimator_);
        const auto start = effectsOf(*effectView, targetState(), appearing()).start;
        std::weak_ptr<UIVisualEffectView> weak = effectView;
        viewPropertyAnimator_ = Foundation::makeShared<UIViewPropertyAnimator>(
            duration(), UIViewAnimationCurve::linear, [weak, start] {
                if (const auto view = weak.lock()) view->setEffect(start);
            });
        // Starting and pausing at once leaves the animator active but still, so its fraction can
        // be set before the queued start below.
        viewPropertyAnimator_->startAnimation();
        viewPropertyAnimator_->pauseAnimation();
        // The new animator runs the other way, so the fraction is mirrored: 0.3 s into 0.4 s
        // becomes 1 - 0.75 = 0.25 of the way back.
        if (duration() > 0) viewPropertyAnimator_->setFractionComplete(1 - timePassed / duration());
    }
    // The start waits for the next turn of the main queue.
    std::weak_ptr<UIViewPropertyAnimator> pending = viewPropertyAnimator_;
    Foundation::DispatchQueue::main().async([pending] {
        if (const auto animator = pending.lock()) animator->startAnimation();
    });
    return duration();
}

void ZephViewPropertyViewContext::clean() {
    ZephAnimatorViewContext::clean();
    settle(viewPropertyAnimator_);
    viewPropertyAnimator_.reset();
}
