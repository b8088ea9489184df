#pragma once
// A callback at every display frame, driven by a repeating main-queue timer at the frame rate on
// the process clock; the first callback comes with the next display frame after add() (or after
// unpausing). Added to the main run loop, it stays alive until invalidated. Main queue
// only.

#include "QuartzCore/CABase.hpp"

#include <functional>
#include <memory>

namespace Foundation {
class RunLoop;
class Timer;
} // namespace Foundation

class CADisplayLink : public std::enable_shared_from_this<CADisplayLink> {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    // Frames per second of the display.
    static constexpr int maximumFramesPerSecond = 60;
    using Target = std::function<void(CADisplayLink& link)>;

    [[nodiscard]] static std::shared_ptr<CADisplayLink> make(Target target);
    CADisplayLink(PassKey, Target target);
    CADisplayLink(const CADisplayLink&) = delete;
    CADisplayLink& operator=(const CADisplayLink&) = delete;
    ~CADisplayLink();

    // Starts ticking on the run loop (the process's main run loop); a second add is ignored.
    void add(Foundation::RunLoop& runLoop);
    // Stops for good and releases the target.
    void invalidate();
    [[nodiscard]] bool isValid() const { return valid_; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    void setPaused(bool paused);
    // 0 (the default) means the display's rate; values above it are capped.
    [[nodiscard]] int preferredFramesPerSecond() const { return preferredFramesPerSecond_; }
    void setPreferredFramesPerSecond(int framesPerSecond);

    // Media time of the frame being handled, and of the next one.
    [[nodiscard]] CFTimeInterval timestamp() const { return timestamp_; }
    [[nodiscard]] CFTimeInterval targetTimestamp() const { return timestamp_ + duration(); }
    // Seconds between frames.
    [[nodiscard]] CFTimeInterval duration() const;

private:
    void start();
    void stopTimer();
    void tick();

    Target target_;
    std::shared_ptr<Foundation::Timer> timer_;
    bool added_ = false;
    bool valid_ = true;
    bool paused_ = false;
    int preferredFramesPerSecond_ = 0;
    CFTimeInterval timestamp_ = 0;
};
