/*
 * Lays out the number, slider, trace and overlay, and passes events between them. During a
 * measurement each peak event of the trace pushes the current averagedBpm into the number. At the
 * end finish() and then setAnalysisCompleted() update number and texts at once, but leave the
 * change of trace and overlay to afterPeak(), so a running beat is drawn to its end. In the
 * reverse order the spinner would be the last state requested.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressView.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/MeasureDevice.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"

#include <vector>

namespace MeasureProgress {

ProgressView::ProgressView() : ProgressView(CGRect::zero()) {}

ProgressView::ProgressView(const CGRect& frame) : AppSubView(frame) {}

void ProgressView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    // Zero makes the number start as "00".
    valueView->setAveragedBpm(0);
    sliderView->setMeasureScreenState(MeasureScreenState::default_);
    backgroundImageView->setBackgroundColor(UIColor::named("onboarding_bg"));
    // completedView comes last because it covers the same area as ecgView and has to lie above it.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{backgroundImageView, valueView,
                                                                 sliderView, ecgView, completedView})
        addSubview(part);
}

void ProgressView::setup() {
    AppSubView::setup();
    const bool small = Device::isSmallScreen();
    backgroundImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(panelTop);
        make.left().right().bottom().equalToSuperview();
    });
    valueView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(backgroundImageView->topAnchor()).offset(20);
        make.centerX().equalToSuperview();
    });
    sliderView->makeConstraints([this, small](ConstraintMaker& make) {
        make.top().equalTo(valueView->bottomAnchor()).offset(small ? 40 : 80);
        make.left().right().equalToSuperview();
        make.height().equalTo(small ? 125 : 130);
    });
    // The pad test comes first, so a pad gets 40 whatever the small-screen test says.
    const CGFloat ecgBottom = MeasureDevice::isPad() ? 40 : small ? 30 : 80;
    ecgView->makeConstraints([ecgBottom](ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-ecgBottom);
        make.left().width().equalToSuperview();
        make.height().equalTo(EcgView::height);
    });
    // Pinned to the trace, which keeps its layout while hidden, so the overlay stays in place
    // after finish() hides the trace.
    completedView->makeConstraints([this](ConstraintMaker& make) {
        make.center().equalTo(ecgView);
        make.size().equalTo(ecgView);
    });

    const std::weak_ptr<ProgressView> weak =
        std::static_pointer_cast<ProgressView>(shared_from_this());
    ecgView->peakSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            // averagedBpm is read when the beat fires, so of several updates between two beats
            // only the last is shown. An unchanged rate is written too, which makes the heart
            // pulse on each beat.
            if (const auto self = weak.lock()) self->valueView->setAveragedBpm(self->averagedBpm);
        })
        .disposed(disposeBag);
}

// The action receives the view as an argument, so that it needn't capture it and keep it alive
// while waiting. Check and subscription both run on the main queue, so a beat can't end between
// them.
void ProgressView::afterPeak(std::function<void(ProgressView&)> then) {
    if (ecgView->peakView->isCompleted()) {
        then(*this);
        return;
    }
    const std::weak_ptr<ProgressView> weak =
        std::static_pointer_cast<ProgressView>(shared_from_this());
    ecgView->peakView->completedSubject.asObservable()
        .take(1)
        .subscribe([weak, then](const std::monostate&) {
            if (const auto self = weak.lock()) then(*self);
        })
        .disposed(disposeBag);
}

void ProgressView::finish(std::int64_t bpm) {
    valueView->setCompletedBpm(bpm);
    valueView->animateHeart();
    sliderView->showAnalyzing();
    afterPeak([](ProgressView& self) {
        self.ecgView->setHidden(true);
        self.completedView->setState(CompletedView::State::spinner);
    });
}

void ProgressView::setAnalysisCompleted(bool success) {
    sliderView->showCompleted();
    // After a failure the overlay keeps its state, though the slider already shows 100 %.
    if (!success) return;
    afterPeak([](ProgressView& self) { self.completedView->setState(CompletedView::State::completed); });
}

} // namespace MeasureProgress
