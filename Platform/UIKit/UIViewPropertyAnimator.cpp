/*
 * Turns recorded layer animations into tracks that can be placed at any fraction of the duration.
 * Blocks wait in a list until the first start or pause; runBlocks then runs them and keeps one
 * track per layer and key, and place re-adds the tracks' animations, frozen or moving. Progress
 * isn't stored continuously: it is worked out from the last placed fraction and the media time
 * since then. A delayed check on the main queue ends the run, and a generation counter makes
 * outdated checks do nothing. The animator must be owned by a shared_ptr, because both the check
 * and finish rely on that.
 */
#include "UIKit/UIViewPropertyAnimator.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIView.hpp"

#include <algorithm>

// One animated property of one layer. The animation is kept as a template and only copies of it
// are added by place; from and to are the model values finish writes for the start and end
// positions. The layer is held weakly, so a track whose layer is gone is skipped.
struct UIViewPropertyAnimator::Track {
    std::weak_ptr<CALayer> layer;
    std::string key;
    std::shared_ptr<CAAnimation> animation;
    CAValue from;
    CAValue to;
};

namespace {

std::uint64_t optionsOf(UIViewAnimationCurve curve) {
    switch (curve) {
    case UIViewAnimationCurve::easeIn:
        return UIViewAnimationOptions::curveEaseIn;
    case UIViewAnimationCurve::easeOut:
        return UIViewAnimationOptions::curveEaseOut;
    case UIViewAnimationCurve::linear:
        return UIViewAnimationOptions::curveLinear;
    case UIViewAnimationCurve::easeInOut:
        break;
    }
    return UIViewAnimationOptions::curveEaseInOut;
}

} // namespace

UIViewPropertyAnimator::UIViewPropertyAnimator(Foundation::TimeInterval duration,
                                               UIViewAnimationCurve curve, Animations animations)
    : duration_(std::max(0.0, duration)), kind_(detail::AnimationBlock::Kind::curve),
      curveOptions_(optionsOf(curve)) {
    if (animations) pending_.push_back(std::move(animations));
}

UIViewPropertyAnimator::UIViewPropertyAnimator(Foundation::TimeInterval duration,
                                               CGPoint controlPoint1, CGPoint controlPoint2,
                                               Animations animations)
    : duration_(std::max(0.0, duration)), kind_(detail::AnimationBlock::Kind::curve),
      controlPoints_(std::pair{controlPoint1, controlPoint2}) {
    if (animations) pending_.push_back(std::move(animations));
}

UIViewPropertyAnimator::UIViewPropertyAnimator(Foundation::TimeInterval duration,
                                               CGFloat dampingRatio, Animations animations)
    : duration_(std::max(0.0, duration)), kind_(detail::AnimationBlock::Kind::spring),
      dampingRatio_(dampingRatio) {
    if (animations) pending_.push_back(std::move(animations));
}

// Defined here because Track is incomplete in the header, and destroying the vector of tracks
// needs the full type.
UIViewPropertyAnimator::~UIViewPropertyAnimator() = default;

void UIViewPropertyAnimator::addAnimations(Animations animations) {
    if (!animations) return;
    if (state_ != UIViewAnimatingState::active) {
        pending_.push_back(std::move(animations));
        return;
    }
    // Joins the running animations for the time that is left.
    const CGFloat f = fractionComplete();
    // The fraction is taken before this call and placed after it, so old and new tracks are
    // re-added at the same point and stay in step.
    runBlocks({std::move(animations)}, duration_, f);
    place(f, running_);
}

void UIViewPropertyAnimator::addCompletion(Completion completion) {
    if (completion) completions_.push_back(std::move(completion));
}

CGFloat UIViewPropertyAnimator::fractionComplete() const {
    // While paused, the placed fraction is the answer; the same branch keeps a zero duration out
    // of the division below.
    if (!running_ || duration_ <= 0) return fractionAt_;
    const double elapsed = std::max(0.0, CACurrentMediaTime() - since_ - delay_);
    const double moved = elapsed / duration_;
    // With a duration of 2, a placed fraction of 0.5 and 0.6 seconds gone, this gives 0.8 forwards
    // and 0.2 reversed. The clamp holds the result at the ends when the end check runs a little
    // late.
    return std::clamp(fractionAt_ + (reversed_ ? -moved : moved), 0.0, 1.0);
}

void UIViewPropertyAnimator::runBlocks(std::vector<Animations> blocks,
                                       Foundation::TimeInterval duration, CGFloat startFraction) {
    std::vector<detail::RecordedAnimation> recorded;
    detail::AnimationBlock block;
    block.kind = kind_;
    block.duration = duration > 0 ? duration : 1e-6;
    block.options = curveOptions_;
    block.controlPoints = controlPoints_;
    block.dampingRatio = dampingRatio_;
    // With a sink set, the block reports which layer and key each animation went to; those records
    // become the tracks.
    block.sink = &recorded;
    (void)startFraction;
    for (const auto& animations : blocks)
        detail::withAnimationBlock(block, animations);
    for (const auto& r : recorded) {
        const auto layer = r.layer.lock();
        if (!layer) continue;
        auto animation = layer->animation(r.key);
        const auto* basic = dynamic_cast<const CABasicAnimation*>(animation.get());
        if (!basic) continue;
        // Read after the blocks have run, so this is the model value they left behind. It also
        // serves as the start value when the animation carries none.
        const auto to = layer->value(r.key);
        Track track{layer, r.key, animation, basic->fromValue().value_or(to.value_or(CAValue{})),
                    to.value_or(CAValue{})};
        // A later block that animates the same property replaces the earlier track; two tracks
        // under one key would overwrite each other's animation on the layer.
        std::erase_if(tracks_,
                      [&](const Track& t) { return t.layer.lock() == layer && t.key == r.key; });
        tracks_.push_back(std::move(track));
    }
}

void UIViewPropertyAnimator::place(CGFloat fraction, bool running) {
    const double offset = fraction * duration_;
    for (const auto& track : tracks_) {
        const auto layer = track.layer.lock();
        if (!layer) continue;
        // A fresh copy is changed each time, so the template keeps its own timing and can be
        // placed again.
        auto copy = track.animation->copy();
        // Filling both ways and staying on the layer keeps the property at its first or last
        // frame, during a delay or once time runs out, until the animator itself removes the
        // animation.
        copy->setFillMode(CAMediaTimingFillMode::both);
        copy->setRemovedOnCompletion(false);
        copy->setDuration(duration_ > 0 ? duration_ : 1e-6);
        copy->setTimeOffset(offset);
        // Speed 0 freezes the animation at its time offset: fraction 0.25 of 2 seconds shows the
        // frame at 0.5 seconds. Speed -1 plays back from there.
        copy->setSpeed(running ? (reversed_ ? -1 : 1) : 0);
        copy->setBeginTime(
            layer->convertTime(CACurrentMediaTime() + (running ? delay_ : 0), nullptr));
        layer->add(copy, track.key);
    }
    // Fraction and time are saved together, as fractionComplete measures from this pair;
    // scheduleEnd below also needs the new fraction.
    fractionAt_ = fraction;
    since_ = CACurrentMediaTime();
    running_ = running;
    if (running) scheduleEnd();
}

void UIViewPropertyAnimator::scheduleEnd() {
    // Raising the counter outdates the check of any earlier placement, so only the newest one can
    // end the run.
    const unsigned generation = ++generation_;
    // From fraction 0.25 of 2 seconds, 1.5 seconds are left forwards but 0.5 when reversed.
    const double left = reversed_ ? fractionAt_ : 1 - fractionAt_;
    std::weak_ptr<UIViewPropertyAnimator> weak = weak_from_this();
    auto check = [weak, generation] {
        const auto self = weak.lock();
        if (!self || self->generation_ != generation || !self->running_) return;
        self->finish(
            self->reversed_ ? UIViewAnimatingPosition::start : UIViewAnimatingPosition::end, true);
    };
    Foundation::DispatchQueue::main().asyncAfter(delay_ + left * duration_, check);
}

void UIViewPropertyAnimator::startAnimation() {
    startAnimation(0);
}

void UIViewPropertyAnimator::startAnimation(Foundation::TimeInterval afterDelay) {
    // A paused animator passes this test and resumes from its placed fraction without running its
    // blocks again.
    if (state_ == UIViewAnimatingState::stopped || running_) return;
    delay_ = std::max(0.0, afterDelay);
    if (state_ == UIViewAnimatingState::inactive) {
        state_ = UIViewAnimatingState::active;
        runBlocks(std::exchange(pending_, {}), duration_, 0);
        fractionAt_ = 0;
    }
    place(fractionAt_, true);
    // Cleared only after place, which uses the delay for the begin time and the end check. The
    // delay moves into since_ below; left in both, fractionComplete would subtract it twice.
    delay_ = 0;
    // The delay only holds back the first start; fractionComplete counts from its end.
    since_ = CACurrentMediaTime() + std::max(0.0, afterDelay);
}

void UIViewPropertyAnimator::pauseAnimation() {
    if (state_ == UIViewAnimatingState::stopped) return;
    if (state_ == UIViewAnimatingState::inactive) {
        state_ = UIViewAnimatingState::active;
        runBlocks(std::exchange(pending_, {}), duration_, 0);
        place(0, false);
        return;
    }
    if (!running_) return;
    // Drops the pending end check, which could otherwise fire after a later resume.
    ++generation_;
    place(fractionComplete(), false);
}

void UIViewPropertyAnimator::setFractionComplete(CGFloat fraction) {
    if (state_ == UIViewAnimatingState::stopped) return;
    // Pausing an inactive animator runs its blocks and creates the tracks, so there is something
    // to place.
    if (state_ == UIViewAnimatingState::inactive) pauseAnimation();
    if (running_) return; // a running animator keeps its own pace
    place(std::clamp<CGFloat>(fraction, 0, 1), false);
}

void UIViewPropertyAnimator::setReversed(bool reversed) {
    if (reversed == reversed_) return;
    // Must be read before the flag flips, since the time already elapsed was travelled in the old
    // direction.
    const CGFloat f = fractionComplete();
    reversed_ = reversed;
    if (running_) place(f, true);
}

void UIViewPropertyAnimator::removeAnimations() {
    for (const auto& track : tracks_)
        if (const auto layer = track.layer.lock()) layer->removeAnimation(track.key);
}

void UIViewPropertyAnimator::stopAnimation(bool withoutFinishing) {
    if (state_ != UIViewAnimatingState::active) return;
    ++generation_;
    // Keep what is shown now as the new model values.
    for (const auto& track : tracks_) {
        const auto layer = track.layer.lock();
        if (!layer) continue;
        // The shown value has to be read while the animation is still attached; once removed, the
        // layer falls back to its model value. The tracks survive a plain stop because
        // finishAnimation needs their from and to values.
        const auto shown = layer->presentationOrSelf()->value(track.key);
        layer->removeAnimation(track.key);
        if (shown) layer->setValue(*shown, track.key);
    }
    running_ = false;
    if (withoutFinishing) {
        tracks_.clear();
        state_ = UIViewAnimatingState::inactive;
        return;
    }
    state_ = UIViewAnimatingState::stopped;
}

void UIViewPropertyAnimator::finishAnimation(UIViewAnimatingPosition at) {
    if (state_ != UIViewAnimatingState::stopped) return;
    finish(at, true);
}

// Shared ending for a run that reached its end and for a stopped animator. For the current
// position neither value is written, so the model values stay as they are.
void UIViewPropertyAnimator::finish(UIViewAnimatingPosition at, bool callCompletions) {
    ++generation_;
    removeAnimations();
    for (const auto& track : tracks_) {
        const auto layer = track.layer.lock();
        if (!layer) continue;
        if (at == UIViewAnimatingPosition::end) layer->setValue(track.to, track.key);
        if (at == UIViewAnimatingPosition::start) layer->setValue(track.from, track.key);
    }
    tracks_.clear();
    running_ = false;
    fractionAt_ = at == UIViewAnimatingPosition::end ? 1 : 0;
    state_ = UIViewAnimatingState::inactive;
    if (!callCompletions) return;
    // A completion may release the last outside owner, so the animator keeps itself alive through
    // the loop. The list is emptied and the state made inactive first, so a completion can add
    // another completion or start the animator again without disturbing this round.
    const auto keep = shared_from_this();
    for (const auto& completion : std::exchange(completions_, {}))
        completion(at);
}
