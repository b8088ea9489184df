/*
 * Plays the closing animation once and then ends the quiz. The controller starts playback a moment
 * after its first appearance; when the animation completes, the view fires didTabCloseSubjct,
 * which bind forwards to the model's dismissSubject, the relay the quiz flow closes on.
 */
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizAnimationController.hpp"

#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "VectorAnimation/AnimationView.hpp"

namespace {

// Seconds from the page's first appearance to the start of the animation.
constexpr double playDelay = 1;

} // namespace

void QuizAnimationView::setupViews() {
    animationView = VectorAnimation::AnimationView::make("Quiz_step_10");
    animationView->setLoopMode(VectorAnimation::LoopMode::playOnce);
    // Leaving the app midway pauses the animation and resumes it on return.
    animationView->setBackgroundBehavior(VectorAnimation::BackgroundBehavior::pauseAndRestore);
    animationView->setContentMode(UIViewContentMode::scaleAspectFit);
}

void QuizAnimationView::setup() {
    AppView::setup();
    setBackgroundColor(EntryStyle::color("onboarding_bg"));
    addSubview(animationView);
    animationView->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().right().equalTo(safeAreaLayoutGuide());
        // The height follows the width: a 390-point wide view gets about 523 points.
        make.height().equalTo(animationView->widthAnchor()).multipliedBy(1.341);
    });
}

void QuizAnimationView::playOnce() {
    const auto relay = didTabCloseSubjct;
    const auto weak = std::weak_ptr<QuizAnimationView>(
        std::static_pointer_cast<QuizAnimationView>(shared_from_this()));
    animationView->play([weak, relay](bool finished) {
        // An interrupted run reports finished as false and sends nothing, so the quiz closes only
        // after a complete run, and only if the view still exists.
        if (finished && weak.lock()) relay.accept({});
    });
}

NavigationBarStyle QuizAnimationController::navigationBarStyle() const {
    NavigationBarStyle style;
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = UIColor::clearColor();
    return style;
}

void QuizAnimationController::bind() {
    // Captured strongly below: the model refers to relays and not to this controller, so no
    // ownership cycle arises.
    const auto model = viewModel();
    rootView()
        ->didTabCloseSubjct.asObservable()
        .subscribe([model](const std::monostate&) { model->dismissSubject.accept({}); })
        .disposed(disposeBag);
    const auto weak = std::weak_ptr<QuizAnimationController>(
        std::static_pointer_cast<QuizAnimationController>(shared_from_this()));
    viewWillAppearInvoked()
        .observeOn(Rx::ConcurrentMainScheduler::instance())
        .take(1)
        .subscribe([weak](const bool&) {
            const auto self = weak.lock();
            if (!self) return;
            if (self->viewModel()->currentStep == QuizStep::step10)
                AnalyticsService::shared()->track(
                    AnalyticsEvent::quiz(AnalyticsQuizOnboardingEvent::onb_loader_screen_shown()));
            // The delayed call holds the view weakly, so a page removed within that second is
            // released and nothing plays.
            const auto view = std::weak_ptr<QuizAnimationView>(self->rootView());
            Async::main(playDelay, [view] {
                if (const auto shown = view.lock()) shown->playOnce();
            });
        })
        .disposed(disposeBag);
}
