/*
 * Plays an animation by turning media time into a progress, the progress into a frame index and
 * that frame into the layer's contents. During a play the progress is startProgress_ plus the time
 * since playStart_ divided by the duration, so late ticks skip frames but do not slow the play.
 * The display link merely calls tick, which redraws and detects the end. Stopping, pausing and
 * reaching the end settle the state first and call the completion last, so a handler may start a
 * new play.
 */
#include "VectorAnimation/AnimationView.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Clock.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/ObservationToken.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CADisplayLink.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIScreen.hpp"
#include "VectorAnimation/Animation.hpp"
#include "VectorAnimation/AnimationCache.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace VectorAnimation {

namespace {

// Needs a view already owned by a shared_ptr, so it cannot be used in the constructor. That is why
// make calls observeApplication as a second step.
std::weak_ptr<AnimationView> weakOf(AnimationView& view) {
    return std::static_pointer_cast<AnimationView>(view.shared_from_this());
}


// The size in points a frame is drawn at for the view's bounds: the layer's gravity places it.
CGSize drawnSize(UIViewContentMode mode, CGSize natural, CGSize bounds) {
    // Without a natural size the ratios below would divide by zero.
    if (natural.width <= 0 || natural.height <= 0) return bounds;
    // A 100 × 50 animation in 200 × 200 bounds has the ratios 2 and 4: fit draws it at 200 × 100,
    // fill at 400 × 200, overflowing the width.
    const auto fit = std::min(bounds.width / natural.width, bounds.height / natural.height);
    const auto fill = std::max(bounds.width / natural.width, bounds.height / natural.height);
    switch (mode) {
    case UIViewContentMode::scaleToFill:
    case UIViewContentMode::redraw:
        return bounds;
    case UIViewContentMode::scaleAspectFit:
        return {natural.width * fit, natural.height * fit};
    case UIViewContentMode::scaleAspectFill:
        return {natural.width * fill, natural.height * fill};
    default:
        return natural;
    }
}

} // namespace

std::shared_ptr<AnimationView> AnimationView::make(std::string_view name, std::string_view ext,
                                                   const std::shared_ptr<Foundation::Bundle>& bundle) {
    const auto source = bundle ? bundle : Foundation::Bundle::main();
    const auto path = source ? source->path(name, ext) : std::nullopt;
    auto animation = path ? AnimationCache::shared()->animation(*path) : nullptr;
    if (!animation)
        Foundation::print("Animation \"" + std::string(name) + "." + std::string(ext) +
                          "\" could not be loaded; the view stays empty");
    return make(std::move(animation));
}

std::shared_ptr<AnimationView> AnimationView::make(std::shared_ptr<Animation> animation) {
    auto view = Foundation::makeShared<AnimationView>(PassKey{}, std::move(animation));
    view->observeApplication();
    return view;
}

AnimationView::AnimationView(PassKey, std::shared_ptr<Animation> animation)
    : animation_(std::move(animation)) {
    setUserInteractionEnabled(false);
    layer()->setContentsScale(UIScreen::mainScreen()->scale());
    layer()->setContentsGravity(UIImageView::contentsGravity(contentMode()));
    // Starts at the animation's own size, so the view has an area to draw in before anyone sets
    // its frame.
    if (animation_) setBounds(CGRect({0, 0}, animation_->size()));
}

AnimationView::~AnimationView() {
    // The link was added to the main run loop; invalidating it ends its callbacks along with the
    // view.
    if (link_) link_->invalidate();
}

void AnimationView::observeApplication() {
    const auto center = Foundation::NotificationCenter::defaultCenter();
    const auto weak = weakOf(*this);
    // The view owns the tokens, so the handlers hold the view weakly; a strong capture could keep
    // it alive through its own observation.
    backgroundObservation_ = std::make_unique<Foundation::ObservationToken>(center->addObserver(
        UIApplicationLifecycle::didEnterBackgroundNotification, std::nullopt, [weak](const auto&) {
            if (const auto self = weak.lock()) self->enterBackground();
        }));
    foregroundObservation_ = std::make_unique<Foundation::ObservationToken>(center->addObserver(
        UIApplicationLifecycle::willEnterForegroundNotification, std::nullopt, [weak](const auto&) {
            if (const auto self = weak.lock()) self->enterForeground();
        }));
}

void AnimationView::play() { play(nullptr); }

void AnimationView::play(Completion completion) {
    if (!animation_) {
        if (completion) completion(false);
        return;
    }
    if (playing_) {
        // Read while playing_ is still true, so the new play takes over where the running one has
        // got to. The old handler gets its false before the new one is stored.
        startProgress_ = currentProgress();
        finish(false);
    }
    // At 1 nothing is left to play, so the play starts over.
    if (startProgress_ >= 1) startProgress_ = 0;
    completion_ = std::move(completion);
    playStart_ = Foundation::currentMediaTime();
    playing_ = true;
    resumeInForeground_ = false;
    startClock();
    showCurrentFrame();
}

void AnimationView::stop() {
    const bool wasPlaying = playing_;
    playing_ = false;
    resumeInForeground_ = false;
    startProgress_ = 0;
    stopClock();
    showCurrentFrame();
    if (wasPlaying) finish(false);
}

void AnimationView::pause() {
    if (!playing_) return;
    // Must come before playing_ is cleared: after that currentProgress returns the old
    // startProgress_ and the time played would be lost.
    startProgress_ = currentProgress();
    playing_ = false;
    stopClock();
    showCurrentFrame();
    finish(false);
}

double AnimationView::currentProgress() const {
    if (!playing_ || !animation_) return startProgress_;
    const auto elapsed = Foundation::currentMediaTime() - playStart_;
    // With a duration of 4 s, a start at 0.5 and 3 s elapsed the sum is 1.25: a loop shows 0.25, a
    // single play stays at 1. The duration is above zero because Animation::make refuses players
    // without frames or rate.
    const auto progress = startProgress_ + elapsed / animation_->duration();
    if (loopMode_ == LoopMode::loop) return progress - std::floor(progress);
    return std::min(progress, 1.0);
}

void AnimationView::setCurrentProgress(double progress) {
    startProgress_ = std::clamp(progress, 0.0, 1.0);
    // Restarts the measurement; otherwise the time already played would be added on top of the new
    // progress.
    playStart_ = Foundation::currentMediaTime();
    showCurrentFrame();
}

std::size_t AnimationView::currentFrame() const {
    return animation_ ? animation_->frame(currentProgress()) : 0;
}

CGSize AnimationView::intrinsicContentSize() const {
    return animation_ ? animation_->size() : CGSize{UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
}

void AnimationView::setContentMode(UIViewContentMode mode) {
    UIView::setContentMode(mode);
    layer()->setContentsGravity(UIImageView::contentsGravity(mode));
    // Forgetting the width makes the comparison in showCurrentFrame fail, so the frame is drawn
    // again for the new mode.
    shownWidth_ = 0;
    showCurrentFrame();
}

void AnimationView::layoutSubviews() {
    UIView::layoutSubviews();
    // New bounds may need a bitmap of another pixel size; when nothing changed, showCurrentFrame
    // returns early.
    showCurrentFrame();
}

void AnimationView::startClock() {
    if (link_) {
        link_->setPaused(false);
        return;
    }
    const auto weak = weakOf(*this);
    // The view owns the link, so the callback holds the view weakly to avoid a cycle.
    link_ = CADisplayLink::make([weak](CADisplayLink&) {
        if (const auto self = weak.lock()) self->tick();
    });
    link_->add(Foundation::RunLoop::main());
}

// The link is paused rather than released: the last tick of a play stops it from inside its own
// callback.
void AnimationView::stopClock() {
    if (link_) link_->setPaused(true);
}

void AnimationView::tick() {
    if (!playing_) return;
    const auto elapsed = Foundation::currentMediaTime() - playStart_;
    // Adds up the raw progress instead of asking currentProgress, which wraps in a loop and is
    // capped at 1 otherwise.
    const bool reachedEnd = startProgress_ + elapsed / animation_->duration() >= 1;
    if (loopMode_ == LoopMode::playOnce && reachedEnd) {
        startProgress_ = 1;
        playing_ = false;
        stopClock();
        showCurrentFrame();
        finish(true);
        return;
    }
    showCurrentFrame();
}

void AnimationView::finish(bool finished) {
    // Empties the member before the call, so a handler runs at most once and one that starts a new
    // play does not have its new completion wiped afterwards.
    if (auto completion = std::exchange(completion_, {})) completion(finished);
}

void AnimationView::showCurrentFrame() {
    const auto size = bounds().size;
    if (!animation_ || size.width <= 0 || size.height <= 0) {
        layer()->setContents(nullptr);
        // Clearing the remembered size makes the next non-empty bounds draw afresh.
        shownWidth_ = shownHeight_ = 0;
        return;
    }
    const auto drawn = drawnSize(contentMode(), animation_->size(), size);
    const auto scale = layer()->contentsScale();
    // Points to whole pixels: 33.3 points at scale 3 are 99.9, drawn as 100.
    const auto width = static_cast<std::size_t>(std::lround(drawn.width * scale));
    const auto height = static_cast<std::size_t>(std::lround(drawn.height * scale));
    const auto frame = currentFrame();
    // The test for contents draws again when the layer has no image, even if frame and size match.
    if (frame == shownFrame_ && width == shownWidth_ && height == shownHeight_ && layer()->contents())
        return;
    layer()->setContents(animation_->render(frame, width, height));
    shownFrame_ = frame;
    shownWidth_ = width;
    shownHeight_ = height;
}

void AnimationView::enterBackground() {
    if (!playing_) return;
    switch (backgroundBehavior_) {
    case BackgroundBehavior::stop:
        stop();
        return;
    case BackgroundBehavior::pause:
        pause();
        return;
    case BackgroundBehavior::pauseAndRestore:
        // completion_ is kept and finish is not called: the play is only suspended, and its
        // handler runs when the resumed play ends.
        startProgress_ = currentProgress();
        playing_ = false;
        stopClock();
        resumeInForeground_ = true;
        return;
    // Ends a looping play as well, on the last frame and with true.
    case BackgroundBehavior::forceFinish:
        playing_ = false;
        startProgress_ = 1;
        stopClock();
        showCurrentFrame();
        finish(true);
        return;
    }
}

void AnimationView::enterForeground() {
    // play and stop clear this flag, so a play stopped or replaced in the meantime is not revived
    // here.
    if (!resumeInForeground_) return;
    resumeInForeground_ = false;
    // Measuring from now leaves the time spent in the background out of the progress.
    playStart_ = Foundation::currentMediaTime();
    playing_ = true;
    startClock();
    showCurrentFrame();
}

} // namespace VectorAnimation
