/*
 * Turns each measure state into two independent animations of one dot: its background colour and
 * its alpha. The first pulse state arms a run through flashStatusSubject_, and from then on
 * flash() keeps itself going, each half starting the next from its completion. Later pulse states
 * only update flashSpeed_, which the next half picks up. The chain ends when stopFlash() replaces
 * the animator, because a replaced animator never runs its completion.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTest+MeasureView+Signal.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/ChildViews/StressTestMeasureAnimations.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"

#include <vector>

namespace {

using Case = HealthMonitor::MeasureState::Case;

// The heart rate of a pulse state, in bpm.
double pulseBpm(const HealthMonitor::MeasureState& state) {
    // Any state but detecting is read as progress, so call this only for those two kinds, as
    // configure() does.
    if (state.kind() == Case::detecting) return state.detectingPayload()->bpm;
    return state.progressPayload()->bpm;
}

} // namespace

double StressTestMeasureSignalView::flashSpeed(double bpm) {
    // The limits are inclusive and tested upwards: 75 gives 1, 75.5 gives 0.9 and 90.5 gives 0.8.
    if (bpm <= 75) return 1;
    if (bpm <= 90) return 0.9;
    return 0.8;
}

std::weak_ptr<StressTestMeasureSignalView> StressTestMeasureSignalView::weakView() {
    return std::static_pointer_cast<StressTestMeasureSignalView>(shared_from_this());
}

void StressTestMeasureSignalView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    // Half of the 30-point side set in setup(), which makes the view a circle.
    layer()->setCornerRadius(15);
    layer()->setMasksToBounds(true);
    backgroundGradientImageView = make<GradientView>();
    const auto soft = StressTestStyle::color("#B2C6CB");
    backgroundGradientImageView->setColors(
        {soft.withAlphaComponent(0.15), soft.withAlphaComponent(0)});
    backgroundImageView->layer()->setShadowColor(CGColor{0, 0, 0, 0.1});
    backgroundImageView->layer()->setShadowOpacity(0.3);
    backgroundImageView->layer()->setShadowRadius(4);
    backgroundImageView->layer()->setShadowOffset({0, 4});
    signalImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    signalImageView->layer()->setCornerRadius(10);
    signalImageView->layer()->setMasksToBounds(true);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             backgroundGradientImageView, backgroundImageView, signalImageView})
        addSubview(part);
}

void StressTestMeasureSignalView::setup() {
    AppSubView::setup();
    makeConstraints([](ConstraintMaker& make) { make.size().equalTo(CGSize{30, 30}); });
    backgroundGradientImageView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    backgroundImageView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    signalImageView->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.size().equalTo(CGSize{19, 19});
    });
}

void StressTestMeasureSignalView::configure(const HealthMonitor::MeasureState& state) {
    switch (state.kind()) {
    case Case::noFinger:
        startAlphaAnimation(StressTestStyle::color("secondary_red"));
        stopFlash();
        return;
    // Calibrating and motion change the colour only, so a blink already running goes on.
    case Case::calibrating:
        startAlphaAnimation(StressTestStyle::color("#22CC77"));
        return;
    case Case::motion:
        startAlphaAnimation(StressTestStyle::color("secondary_red"));
        return;
    case Case::detecting:
    case Case::progress:
        // The speed is stored before the run is armed, because flash() may start inside
        // startFlash() and reads it at once. The colour stays as the last state left it.
        flashSpeed_ = flashSpeed(pulseBpm(state));
        startFlash();
        // Sent after arming: on the first pulse this event starts the blinking. The subject
        // replays its last event, so a run armed after a stop starts inside startFlash() already.
        flashStatusSubject_.onNext({});
        return;
    case Case::finished:
        stopFlash();
        return;
    }
}

void StressTestMeasureSignalView::startAlphaAnimation(const UIColor& color) {
    const auto weak = weakView();
    replaceAnimator(alphaAnimator_, 0.25, UIViewAnimationCurve::easeInOut, [weak, color] {
        if (const auto self = weak.lock()) self->signalImageView->setBackgroundColor(color);
    });
}

void StressTestMeasureSignalView::startFlash() {
    // The bag doubles as the mark of an existing run. Without this check every pulse state would
    // subscribe again and cut the current half blink short.
    if (flashDisposeBag_) return;
    flashDisposeBag_ = std::make_unique<Rx::DisposeBag>();
    const auto weak = weakView();
    flashStatusSubject_.asObservable()
        .take(1)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->flash(true);
        })
        .disposed(*flashDisposeBag_);
}

void StressTestMeasureSignalView::flash(bool fadeOut) {
    const auto weak = weakView();
    // A factor of 0.8 gives 0.8 * 0.45 = 0.36 s. A new rate counts from the next half on, as the
    // running half keeps its duration.
    replaceAnimator(flashAnimator_, flashSpeed_ * halfBlinkDuration,
                    UIViewAnimationCurve::easeInOut, [weak, fadeOut] {
                        if (const auto self = weak.lock())
                            self->signalImageView->setAlpha(fadeOut ? 0 : 1);
                    });
    // Must follow replaceAnimator(), which has just stored a new animator; added earlier, the
    // completion would go to the one being dropped.
    flashAnimator_->addCompletion([weak, fadeOut](UIViewAnimatingPosition) {
        if (const auto self = weak.lock()) self->flash(!fadeOut);
    });
}

void StressTestMeasureSignalView::stopFlash() {
    // Clearing the bag lets startFlash() arm a new run later.
    flashDisposeBag_.reset();
    const auto weak = weakView();
    // Replacing the animator breaks the chain, and the new one gets no completion, so the alpha
    // settles at 1.
    replaceAnimator(flashAnimator_, 0.25, UIViewAnimationCurve::easeInOut, [weak] {
        if (const auto self = weak.lock()) self->signalImageView->setAlpha(1);
    });
}
