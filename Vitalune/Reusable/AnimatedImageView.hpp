#pragma once
// An image view that plays its frames (animationImages over animationDuration) itself, one frame
// after another on the main queue, optionally looping, announcing the end of every pass and
// resting on the last frame. The platform's own image animation is never started. One chain of
// frames runs at a time: stopping drops the pending step, so a quick stop and start does not play
// twice as fast. Main queue.

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIImageView.hpp"

#include <cstddef>
#include <cstdint>
#include <variant>

class AnimatedImageView : public UIImageView {
public:
    using UIImageView::UIImageView;

    bool looped = false;
    // Once at the end of every pass; keeps nothing.
    Rx::PublishSubject<std::monostate> complitedSubject;
    // The index of the next frame to show.
    std::size_t animframe = 0;
    bool isCompleted = true;
    bool isPlaying = false;

    // Nothing without frames or while a pass runs (playing and not completed).
    void startAnimating() override;
    // Only stops advancing; the shown frame stays.
    void stopAnimating() override;

private:
    void scheduleNext();
    void showNextFrame();

    // Counts the chains started; a pending step of an earlier chain does nothing.
    std::uint64_t chain_ = 0;
};
