#include "Vitalune/Components/Transitions/ZephProgressRunner.hpp"

#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CADisplayLink.hpp"

namespace {

// Both for completing at once and for ending a run.
constexpr double tolerance = 1.0 / 120;

} // namespace

ZephProgressRunner::~ZephProgressRunner() { stop(); }

void ZephProgressRunner::run(double timePassed, double duration, bool reversed) {
    stop();
    timePassed_ = timePassed;
    duration_ = duration;
    isReversed_ = reversed;
    // The link holds the runner weakly through this raw pointer's owner: stop() (from the
    // destructor too) invalidates it before the runner goes.
    displayLink_ = CADisplayLink::make([this](CADisplayLink& link) { displayUpdate(link); });
    displayLink_->add(Foundation::RunLoop::main());
}

void ZephProgressRunner::stop() {
    if (!displayLink_) return;
    displayLink_->setPaused(true);
    displayLink_->invalidate();
    displayLink_.reset();
}

void ZephProgressRunner::displayUpdate(CADisplayLink& link) {
    timePassed_ += isReversed_ ? -link.duration() : link.duration();
    const auto delegate = delegate_.lock();
    if (isReversed_ && timePassed_ <= tolerance) {
        stop();
        if (delegate) delegate->complete(false);
        return;
    }
    if (!isReversed_ && timePassed_ > duration_ - tolerance) {
        stop();
        if (delegate) delegate->complete(true);
        return;
    }
    if (delegate) delegate->runnerDidAdvance(timePassed_ / duration_);
}
