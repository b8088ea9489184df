/*
 * Lays out the measuring screen and passes each incoming state on to the child views that show it.
 * Two streams meet here: measurement states drive the title, the signal lamp and the close button,
 * while pulse-line states drive the progress bar, the pulse line and the heart-rate number. The
 * number takes a detour: a peak state only stores its rate in averagedBpm_, and the label changes
 * when the pulse line reports a drawn peak. setupViews creates most of the children, so it has to
 * run before setup constrains them and subscribes.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTest+MeasureView.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTestMeasureAnimations.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILayoutGuide.hpp"

#include <string>
#include <vector>

namespace {

using MeasureCase = HealthMonitor::MeasureState::Case;
using Effect = UIMorphingLabel::Effect;

} // namespace

void StressTestMeasureView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    // Cuts off what lies outside the screen's view: the sheet and the card while they are shifted
    // away, and the part of the instruction that small screens push below the edge.
    setClipsToBounds(true);
    backgroundImageView = make<GradientView>();
    backgroundImageView->setColors({UIColor::whiteColor(), StressTestStyle::color("#e4eff2")});
    // Without the image the button stays blank but still works. The alwaysOriginal mode keeps the
    // icon's own colours instead of the button's tint.
    if (const auto image = UIImage::named("Measure/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal),
                              UIControlState::normal);
    closeButton->setAccessibilityIdentifier("stressTest.measure.close");
    signalView = make<StressTestMeasureSignalView>();
    stateTitle->setTextColor(StressTestStyle::color("#607988").withAlphaComponent(0.5));
    stateTitle->setFont(StressTestStyle::font("Poppins-Medium", 14));
    tipView = make<StressTestMeasureTipView>();
    valueView = make<StressTestMeasureValueView>();
    progressView = make<StressTestMeasureProgressView>();
    ekgView = make<StressTestMeasureEkgView>();
    instructionView = make<StressTestMeasureInstructionView>();
    completedView = make<StressTestMeasureCompletedView>();
    infoAlertView = make<StressTestMeasureInfoAlertView>();
    // The order is the stacking order. backgroundButton lies above the gradient but below the
    // controls, so it gets only the taps they leave, and the sheet and the alert come last to
    // cover everything else.
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             backgroundImageView, backgroundButton, closeButton, signalView, stateTitle, tipView,
             valueView, progressView, ekgView, instructionView, completedView, infoAlertView})
        addSubview(part);
}

void StressTestMeasureView::setup() {
    AppView::setup();
    const bool small = Device::isSmallScreen();
    const auto safeTop = safeAreaLayoutGuide()->topAnchor();
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             backgroundImageView, backgroundButton, completedView, infoAlertView})
        part->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    closeButton->makeConstraints([&safeTop](ConstraintMaker& make) {
        make.top().equalTo(safeTop);
        make.right().equalToSuperview().offset(-10);
        make.size().equalTo(CGSize{40, 40});
    });
    signalView->makeConstraints([&safeTop](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(safeTop).offset(6);
    });
    stateTitle->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(signalView->bottomAnchor()).offset(10);
        make.centerX().equalToSuperview();
    });
    // From the signal lamp to the progress bar each part hangs from the one above it, so a change
    // of height moves all that follow. The tip keeps at least 51 pt, so a short text does not pull
    // the number and the bar up, while a long one pushes them down.
    tipView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(stateTitle->bottomAnchor()).offset(30);
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.8);
        make.height().greaterThanOrEqualTo(51);
    });
    valueView->makeConstraints([this, small](ConstraintMaker& make) {
        make.top().equalTo(tipView->bottomAnchor()).offset(small ? 10 : 20);
        make.centerX().equalToSuperview();
    });
    progressView->makeConstraints([this, small](ConstraintMaker& make) {
        make.top().equalTo(valueView->bottomAnchor()).offset(small ? 40 : 50);
        make.left().right().equalToSuperview();
    });
    // The pulse line and the instruction are tied to the bottom edge instead, so a growing tip
    // does not move them.
    ekgView->makeConstraints([small](ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(small ? -30 : -80);
        make.left().equalToSuperview();
        make.width().equalToSuperview();
    });
    instructionView->makeConstraints([small](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        // A positive offset goes downwards: on small screens the lowest 35 pt of the instruction
        // lie outside the view and are clipped.
        make.bottom().equalToSuperview().offset(small ? 35 : 0);
    });

    // The number follows the drawn beats, not the engine's values.
    const std::weak_ptr<StressTestMeasureView> weak =
        std::static_pointer_cast<StressTestMeasureView>(shared_from_this());
    ekgView->peakSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            // Shows whatever rate is stored when the peak is reported. If 71 and then 73 arrive
            // before the next peak, the label goes straight to 73.
            if (const auto self = weak.lock()) self->valueView->setAveragedBpm(self->averagedBpm_);
        })
        .disposed(disposeBag);
}

// Fades by alpha and leaves the button in place. At alpha 0 UIKit gives it no touches, so the
// screen cannot be closed with it then.
void StressTestMeasureView::setCloseButtonVisible(bool visible) {
    const std::weak_ptr<UIButton> weakClose = closeButton;
    replaceAnimator(closeAlphaAnimator_, 0.25, UIViewAnimationCurve::easeInOut,
                    [weakClose, visible] {
                        if (const auto button = weakClose.lock()) button->setAlpha(visible ? 1 : 0);
                    });
}

void StressTestMeasureView::setMeasureScreenState(MeasureScreenState state) {
    // A repeated state is dropped, so the children are not updated twice. It also means that
    // setting the initial default_ state passes nothing on.
    if (state == measureScreenState_) return;
    measureScreenState_ = state;
    progressView->measureScreenState = state;
    // The progress bar takes the state as a plain field, so it has to be told to update after the
    // write; the other two children have setters for it.
    progressView->updateForScreenState();
    ekgView->setMeasureScreenState(state);
    instructionView->setMeasureScreenState(state);
}

// Only noFinger offers the close button; every other state fades it out. The morphing effect is
// chosen before the title is set below, so that the new text appears with it.
void StressTestMeasureView::configure(const HealthMonitor::MeasureState& state) {
    signalView->configure(state);
    switch (state.kind()) {
    case MeasureCase::noFinger:
        setCloseButtonVisible(true);
        stateTitle->setMorphingEffect(Effect::scale);
        break;
    case MeasureCase::calibrating:
        setCloseButtonVisible(false);
        // A finger on the lens takes the info alert away even when its button was not tapped.
        infoAlertView->hide();
        stateTitle->setMorphingEffect(Effect::scale);
        break;
    // These three leave the morphing effect as the last state set it.
    case MeasureCase::motion:
    case MeasureCase::detecting:
    case MeasureCase::progress:
        setCloseButtonVisible(false);
        break;
    case MeasureCase::finished:
        setCloseButtonVisible(false);
        stateTitle->setMorphingEffect(Effect::drop);
        break;
    }
    stateTitle->setText(state.title());
}

// A plain line starts the display over, a peak advances it, and finished freezes it on the final
// rate.
void StressTestMeasureView::configure(const MeasuringEkgState& ekgState, std::int64_t duration) {
    using Status = StressTestMeasureProgressView::Status;
    switch (ekgState.kind()) {
    case MeasuringEkgState::Case::line:
        progressView->showWaitDataText();
        progressView->setStatus(Status::zero, 0.25);
        ekgView->configure(ekgState);
        valueView->setAveragedBpm(0);
        // Clears the stored rate as well as the label; otherwise a peak reported later could bring
        // the old number back.
        averagedBpm_ = 0;
        return;
    case MeasuringEkgState::Case::peak:
        progressView->showRefineRateText();
        // The bar gets one second more than the measurement: 16 s for a duration of 15. The view
        // model asks the engine to finish on its 15th tick, so the bar is still moving at that
        // point.
        progressView->setStatus(Status::progress, static_cast<double>(duration + 1));
        ekgView->configure(ekgState);
        // Stored only; the label waits for the peak to be drawn.
        averagedBpm_ = ekgState.bpm();
        return;
    case MeasuringEkgState::Case::finished:
        setCloseButtonVisible(false);
        // The final rate goes to the label directly, because the pulse line is hidden below and
        // the number no longer waits for its peaks. averagedBpm_ is not touched and keeps the rate
        // of the last peak state.
        valueView->bpm = ekgState.bpm();
        fadeTransition(*valueView->valueLabel, 0.1);
        valueView->valueLabel->setText(std::to_string(ekgState.bpm()));
        valueView->animateHeart();
        fadeTransition(*progressView->statusLabel, 0.15);
        progressView->statusLabel->setText("Analyzing");
        ekgView->setHidden(true);
        return;
    }
}
