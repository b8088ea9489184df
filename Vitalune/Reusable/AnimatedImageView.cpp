/*
 * Steps through the frames with delayed main-queue blocks: startAnimating opens a chain,
 * showNextFrame shows a frame and scheduleNext queues the next call. Starting and stopping both
 * raise chain_, and a queued block goes on only if the number it captured still matches.
 */
#include "Vitalune/Reusable/AnimatedImageView.hpp"

#include "Foundation/DispatchQueue.hpp"

#include <memory>

void AnimatedImageView::startAnimating() {
    if (animationImages().empty()) return;
    if (isPlaying && !isCompleted) return;
    isPlaying = true;
    isCompleted = false;
    ++chain_;
    showNextFrame();
}

void AnimatedImageView::stopAnimating() {
    isPlaying = false;
    ++chain_;
}

void AnimatedImageView::scheduleNext() {
    // The duration is shared out evenly: 10 frames over 2 s give 0.2 s a frame.
    const auto step = animationDuration() / static_cast<double>(animationImages().size());
    const std::weak_ptr<UIResponder> weak = weak_from_this();
    Foundation::DispatchQueue::main().asyncAfter(step, [weak, chain = chain_] {
        const auto view = std::static_pointer_cast<AnimatedImageView>(weak.lock());
        if (view && view->chain_ == chain) {
            view->showNextFrame();
        }
    });
}

void AnimatedImageView::showNextFrame() {
    const auto& frames = animationImages();
    if (!isPlaying || frames.empty()) return;
    // The list may have been swapped for a shorter one since the last step.
    if (animframe >= frames.size()) animframe = 0;
    setImage(frames[animframe]);
    ++animframe;
    if (animframe == frames.size()) {
        animframe = 0;
        isCompleted = true;
        if (looped) {
            isCompleted = false;
            // Queued before the announcement, so a subscriber that calls stopAnimating cancels
            // this step too.
            scheduleNext();
        }
        complitedSubject.onNext(std::monostate{});
        return;
    }
    scheduleNext();
}
