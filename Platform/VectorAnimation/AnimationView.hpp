#pragma once
// A view that plays a vector animation: built from a resource of a bundle (a missing or unreadable
// file gives an empty view), its frames drawn into the view's bounds by contentMode (scale to
// fill, aspect fit, aspect fill) and shown as the layer's contents. Playback runs on the process
// clock from a display link, so the progress follows media time. Main queue only.
//
// States: stopped (progress 0, nothing scheduled), playing (progress grows with the clock),
// paused (progress kept). play() goes from any state to playing, from the current progress to
// the end (from 0 when the last play ran to the end); at the end a play-once animation
// stays on its last frame and completes with true, a looping one starts over. stop() returns to
// 0 and pause() keeps the progress; both complete a running play with false, as does a new play.

#include "UIKit/UIView.hpp"

#include <functional>
#include <memory>
#include <string_view>

class CADisplayLink;

namespace Foundation {
class Bundle;
class ObservationToken;
} // namespace Foundation

namespace VectorAnimation {

class Animation;

enum class LoopMode { playOnce, loop };

// What the view does while the application is in the background.
enum class BackgroundBehavior {
    stop,            // stops (completion false)
    pause,           // pauses (completion false)
    pauseAndRestore, // pauses, and plays on from there with the same completion on return
    forceFinish      // jumps to the end (completion true)
};

class AnimationView : public UIView {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    // True when the play reached its end, false when it was interrupted.
    using Completion = std::function<void(bool finished)>;

    // The animation in <name>.<ext> of `bundle` (the main bundle when null), read through the
    // shared animation cache. Without such a file the view is empty and the miss is logged.
    [[nodiscard]] static std::shared_ptr<AnimationView>
    make(std::string_view name, std::string_view ext = "json",
         const std::shared_ptr<Foundation::Bundle>& bundle = nullptr);
    // A view showing `animation` (null: an empty view).
    [[nodiscard]] static std::shared_ptr<AnimationView> make(std::shared_ptr<Animation> animation);

    AnimationView(PassKey, std::shared_ptr<Animation> animation);
    ~AnimationView() override;

    [[nodiscard]] std::string className() const override { return "AnimationView"; }

    // Null for an empty view.
    [[nodiscard]] const std::shared_ptr<Animation>& animation() const { return animation_; }
    [[nodiscard]] LoopMode loopMode() const { return loopMode_; }
    void setLoopMode(LoopMode mode) { loopMode_ = mode; }
    [[nodiscard]] BackgroundBehavior backgroundBehavior() const { return backgroundBehavior_; }
    void setBackgroundBehavior(BackgroundBehavior behavior) { backgroundBehavior_ = behavior; }

    void play();
    void play(Completion completion);
    void stop();
    void pause();
    [[nodiscard]] bool isAnimationPlaying() const { return playing_; }

    // 0 at the first frame, 1 at the last; read from the clock while playing.
    [[nodiscard]] double currentProgress() const;
    // Moves to `progress` (clamped to 0...1); a running play goes on from there.
    void setCurrentProgress(double progress);
    // The frame shown at the current progress (0 for an empty view).
    [[nodiscard]] std::size_t currentFrame() const;

    // The animation's own size; none for an empty view.
    [[nodiscard]] CGSize intrinsicContentSize() const override;
    void setContentMode(UIViewContentMode mode) override;
    void layoutSubviews() override;

private:
    void startClock();
    void stopClock();
    void tick();
    void finish(bool finished);
    void showCurrentFrame();
    void enterBackground();
    void enterForeground();
    void observeApplication();

    std::shared_ptr<Animation> animation_;
    LoopMode loopMode_ = LoopMode::playOnce;
    BackgroundBehavior backgroundBehavior_ = BackgroundBehavior::pause;
    bool playing_ = false;
    // The progress at playStart_ (media time); while paused or stopped, the progress itself.
    double startProgress_ = 0;
    double playStart_ = 0;
    Completion completion_;
    // A play paused by the background, to go on with on return.
    bool resumeInForeground_ = false;
    std::shared_ptr<CADisplayLink> link_;
    // The frame and pixel size of the contents shown, so an unchanged frame is not drawn again.
    std::size_t shownFrame_ = 0;
    std::size_t shownWidth_ = 0;
    std::size_t shownHeight_ = 0;
    std::unique_ptr<Foundation::ObservationToken> backgroundObservation_;
    std::unique_ptr<Foundation::ObservationToken> foregroundObservation_;
};

} // namespace VectorAnimation
