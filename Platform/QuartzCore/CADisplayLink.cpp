#include "QuartzCore/CADisplayLink.hpp"

#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/Timer.hpp"

#include <cassert>

std::shared_ptr<CADisplayLink> CADisplayLink::make(Target target) {
    return Foundation::makeShared<CADisplayLink>(PassKey{}, std::move(target));
}

CADisplayLink::CADisplayLink(PassKey, Target target) : target_(std::move(target)) {}

CADisplayLink::~CADisplayLink() {
    stopTimer();
}

void CADisplayLink::add(Foundation::RunLoop& runLoop) {
    assert(&runLoop == &Foundation::RunLoop::main() && "display links tick on the main run loop");
    (void)runLoop;
    if (added_ || !valid_) return;
    added_ = true;
    if (!paused_) start();
}

void CADisplayLink::invalidate() {
    valid_ = false;
    stopTimer();
    target_ = nullptr;
}

void CADisplayLink::setPaused(bool paused) {
    paused_ = paused;
    if (!added_ || !valid_) return;
    if (paused)
        stopTimer();
    else if (!timer_)
        start();
}

void CADisplayLink::setPreferredFramesPerSecond(int framesPerSecond) {
    preferredFramesPerSecond_ = framesPerSecond;
    if (timer_) {
        stopTimer();
        start();
    }
}

CFTimeInterval CADisplayLink::duration() const {
    const int fps =
        preferredFramesPerSecond_ <= 0 || preferredFramesPerSecond_ > maximumFramesPerSecond
            ? maximumFramesPerSecond
            : preferredFramesPerSecond_;
    return 1.0 / fps;
}

void CADisplayLink::start() {
    // The first callback comes with the display's next frame, whatever the preferred rate; the
    // ticks then follow at the rate from there. The timers' blocks keep the link alive while it
    // ticks; invalidate() breaks the cycle.
    timer_ = Foundation::Timer::scheduledTimer(
        1.0 / maximumFramesPerSecond, false, [self = shared_from_this()](Foundation::Timer&) {
            const auto firstFrame = self->timer_;
            self->tick();
            if (self->timer_ != firstFrame || !self->valid_ || self->paused_) return;
            self->timer_ = Foundation::Timer::scheduledTimer(
                self->duration(), true, [self](Foundation::Timer&) { self->tick(); });
        });
}

void CADisplayLink::stopTimer() {
    if (!timer_) return;
    timer_->invalidate();
    timer_.reset();
}

void CADisplayLink::tick() {
    if (!valid_ || paused_) return;
    timestamp_ = CACurrentMediaTime();
    // A copy: the target may invalidate the link and so release itself.
    const Target target = target_;
    if (target) target(*this);
}
