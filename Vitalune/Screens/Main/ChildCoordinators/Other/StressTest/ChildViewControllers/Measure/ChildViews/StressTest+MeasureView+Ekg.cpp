/*
 * Turns the incoming measuring states into frame animations on three stacked image views. The
 * images, their layout and the frame threshold come from MeasureProgress::EcgView. configure
 * decides from the progress of the sweep and the beat whether a new one may start; a state that
 * comes too early is dropped and not queued.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Ekg.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTestMeasureAnimations.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressEcgView.hpp"

#include "UIKit/ConstraintMaker.hpp"

namespace {

// A sweep or beat in progress that has shown fewer frames than the other one waits for.
bool holdsBack(bool completed, std::size_t shownFrames) {
    // With a threshold of 50, an unfinished animation at frame 49 still blocks the other one and
    // at frame 50 no longer does; a completed one never blocks.
    return !completed && shownFrames < MeasureProgress::EcgView::framesBeforeNext;
}

bool isIdle(const AnimatedImageView& view) {
    // A view without frames doesn't count as idle, so startAnimating isn't called on it.
    return !view.animationImages().empty() && (view.isCompleted || !view.isPlaying);
}

} // namespace

void StressTestMeasureEkgView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(true);
    setUserInteractionEnabled(false);
    MeasureProgress::EcgView::gridImages(*gridImageView);
    gridImageView->setContentMode(UIViewContentMode::scaleToFill);
    gridImageView->looped = true;
    MeasureProgress::EcgView::lineImages(*lineView);
    MeasureProgress::EcgView::peakImages(*peakView);
    addSubview(gridImageView);
    addSubview(lineView);
    addSubview(peakView);
}

void StressTestMeasureEkgView::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(height); });
    MeasureProgress::EcgView::layoutTrace(gridImageView, lineView, peakView);
    const std::weak_ptr<StressTestMeasureEkgView> weak =
        std::static_pointer_cast<StressTestMeasureEkgView>(shared_from_this());
    // Passes the beat view's signal on through this view's own subject; the weak capture keeps the
    // subscription from holding the view alive.
    peakView->peakBpmStartedSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->peakSubject.onNext({});
        })
        .disposed(disposeBag);
}

void StressTestMeasureEkgView::draw(const CGRect& rect) {
    AppSubView::draw(rect);
    if (isIdle(*gridImageView)) gridImageView->startAnimating();
}

void StressTestMeasureEkgView::setMeasureScreenState(MeasureScreenState state) {
    measureScreenState_ = state;
    slideForScreenState(std::static_pointer_cast<UIView>(shared_from_this()), state,
                        measureScreenStateAnimator_);
}

void StressTestMeasureEkgView::configure(const MeasuringEkgState& ekgState) {
    if (ekgState.kind() == MeasuringEkgState::Case::finished) {
        setHidden(true);
        return;
    }
    setHidden(false);
    if (ekgState.kind() == MeasuringEkgState::Case::line) {
        // A sweep that is held back needs another line state to start, since nothing is remembered
        // here.
        if (holdsBack(peakView->isCompleted(), peakView->animframe())) return;
        peakView->clearUnlessRunning();
        if (isIdle(*lineView)) lineView->startAnimating();
        return;
    }
    if (holdsBack(lineView->isCompleted, lineView->animframe)) return;
    // Even when the sweep allows it, a beat in progress is left to finish and not restarted.
    if (peakView->animationImages().empty() || !peakView->isCompleted()) return;
    // The flag is cleared before playing, so the next configure call already sees a running beat.
    peakView->setCompleted(false);
    peakView->play(ekgState.bpm());
}
