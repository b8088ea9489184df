/*
 * Switches the measure screen between finger guidance and live progress, and passes measurement
 * data on to the child views. Two overloads of configure drive it: the measure state decides
 * whether the guidance lies over the progress view, and the EKG state feeds the trace, the rate
 * and the final result. The processing overlay is looked up among the subviews when needed, not
 * kept in a field. setupViews must build the hierarchy before setup constrains it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/MeasureView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureTexts.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"

#include <algorithm>
#include <vector>

namespace {

using State = HealthMonitor::MeasureState;

} // namespace

void MeasureView::setupViews() {
    setBackgroundColor(UIColor::named("onboarding_bg"));
    titleLabel->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    titleLabel->setFont(UIFont::make("SFProDisplay-Semibold", 20).value_or(UIFont::systemFont(20)));
    if (const auto image = UIImage::named("Measure/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    closeButton->setAccessibilityIdentifier("measure.close");
    fakeMeasurementButton->setSpringBounciness(10);
    fakeMeasurementButton->setScale(0.95);
    // The system orange.
    fakeMeasurementButton->setBackgroundColor(UIColor::colorWithRed(1, 149 / 255.0, 0, 1));
    fakeMeasurementButton->setTitle("Generate");
    fakeMeasurementButton->setTitleColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("Poppins-Bold", 18))
        fakeMeasurementButton->titleLabel()->setFont(*font);
    fakeMeasurementButton->layer()->setCornerRadius(25);
    fakeMeasurementButton->setClipsToBounds(true);
    fakeMeasurementButton->setHidden(true);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{titleLabel, closeButton,
                                                                 containerView, fakeMeasurementButton})
        addSubview(part);
    containerView->addSubview(progressView);
    // Added last, so the guidance covers the progress view when it appears.
    containerView->addSubview(prepareView);
}

void MeasureView::setup() {
    AppView::setup();
    closeButton->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(safeAreaLayoutGuide()->topAnchor());
        make.right().equalToSuperview().offset(-10);
        make.size().equalTo(CGSize{40, 40});
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalTo(closeButton->centerYAnchor());
    });
    // Starting below the title keeps the container off the close button: with a 24-point title its
    // top lies 20 + 12 + 25 = 57 points under the safe area's top, and the 40-point button ends at
    // 40.
    containerView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(25);
        make.left().bottom().right().equalToSuperview();
    });
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{progressView, prepareView})
        part->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    fakeMeasurementButton->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(46);
        make.centerX().equalToSuperview();
        make.left().right().equalToSuperview().inset(32);
        make.bottom().equalToSuperview().offset(-150);
    });

    const std::weak_ptr<MeasureView> weak = std::static_pointer_cast<MeasureView>(shared_from_this());
    tap(fakeMeasurementButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // Touches are switched off for the whole view, close button included, before the event
            // goes out, so a quick second tap can't emit another.
            self->setUserInteractionEnabled(false);
            self->fakeMeasurementTap.onNext({});
        })
        .disposed(disposeBag);
    rrIntervalSubject.asObservable()
        .bind(progressView->ecgView->rrIntervalSubject.asObserver())
        .disposed(disposeBag);
}

void MeasureView::configure(const State& state) {
    state_ = state;
    const auto& slider = progressView->sliderView;
    // Each state but noFinger takes the guidance away and fades out the close button. Detecting
    // and calibrating also set the slider; other kinds, such as motion, leave it as it is.
    if (state.kind() != State::Case::noFinger) {
        prepareView->disappear();
        prepareView->isDisappering = true;
        prepareView->tipsShowing = false;
        if (state.kind() == State::Case::detecting) slider->showPreparing();
        if (state.kind() == State::Case::calibrating) slider->showCalibrating();
        setCloseButtonVisible(false);
        return;
    }
    prepareView->startTips(prepareView->tips);
    prepareView->appear();
    prepareView->isDisappering = false;
    slider->showHoldPhone();
    // Losing the finger resets the completed view, so a new attempt doesn't begin with the state
    // of an earlier one.
    progressView->completedView->setState(MeasureProgress::CompletedView::State::notActive);
    setCloseButtonVisible(true);
}

void MeasureView::configure(const MeasuringEkgState& ekgState) {
    ekgState_ = ekgState;
    switch (ekgState.kind()) {
    case MeasuringEkgState::Case::peak:
        progressView->ecgView->configure(ekgState);
        progressView->averagedBpm = ekgState.bpm();
        break;
    case MeasuringEkgState::Case::finished:
        progressView->finish(ekgState.bpm());
        setCloseButtonVisible(false);
        break;
    case MeasuringEkgState::Case::line:
        progressView->ecgView->configure(ekgState);
        // A flat line has no rate, so the shown value and the stored average both go back to 0;
        // clearing just one would leave an old rate behind.
        progressView->valueView->setAveragedBpm(0);
        progressView->averagedBpm = 0;
        progressView->sliderView->reapplyProgress();
        break;
    }
}

void MeasureView::updateTitle(const State& state) {
    // motion is the one kind with its own title; the rest, noFinger included, show the measuring
    // text.
    titleLabel->setText(MeasureTexts::localized(state.kind() == State::Case::motion
                                                    ? "measurement_motion_detected"
                                                    : "measurement_measuring"));
}

void MeasureView::setCloseButtonVisible(bool visible) {
    if (closeAlphaAnimator_) {
        // Passing true stops the fade where it is and needs no finishing call, so the animator can
        // be released at once. A fade-out caught at 0.4 then runs from 0.4 back to 1 without a
        // jump.
        closeAlphaAnimator_->stopAnimation(true);
        closeAlphaAnimator_.reset();
    }
    const std::weak_ptr<MeasureView> weak = std::static_pointer_cast<MeasureView>(shared_from_this());
    closeAlphaAnimator_ = Foundation::makeShared<UIViewPropertyAnimator>(
        closeFadeDuration, UIViewAnimationCurve::easeInOut, [weak, visible] {
            // UIKit sends no touches to a view with alpha 0, so fading out also disables the
            // button.
            if (const auto self = weak.lock()) self->closeButton->setAlpha(visible ? 1.0 : 0.0);
        });
    closeAlphaAnimator_->startAnimation();
}

void MeasureView::setProgress(std::int64_t percent) {
    // The stored value is held to 0..99 while the slider gets the raw percent: 100 is kept as 99
    // but passed on as 100.
    progress_ = std::clamp<std::int64_t>(percent, 0, 99);
    progressView->sliderView->setProgress(percent);
}

void MeasureView::setAnalysisCompleted(bool completed) {
    analysisCompleted_ = completed;
    progressView->setAnalysisCompleted(completed);
}

void MeasureView::showProcessingView(bool animated) {
    const auto overlay = make<ProcessingView>();
    // Added last, the overlay covers the views already there, close button included. Each call
    // adds a new one and removeProcessingView takes off one, so the calls must be paired.
    addSubview(overlay);
    overlay->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    if (!animated) return;
    overlay->setAlpha(0);
    UIView::animate(0.5, 0, UIViewAnimationOptions::curveEaseInOut, [overlay] { overlay->setAlpha(1); });
}

std::shared_ptr<MeasureView::ProcessingView> MeasureView::processingView() const {
    // Subviews run from back to front, so the first match is the oldest overlay; null means there
    // is none.
    for (const auto& subview : subviews())
        if (auto overlay = std::dynamic_pointer_cast<ProcessingView>(subview)) return overlay;
    return nullptr;
}

void MeasureView::removeProcessingView() {
    const auto overlay = processingView();
    if (!overlay) return;
    overlay->imageView->stopAnimating();
    overlay->removeFromSuperview();
}
