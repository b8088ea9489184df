/*
 * Runs one quiz page from answer to next page. A tap arrives from the root view at didSelect,
 * which stores it and sends the answered step through nextStepButtonTapped; after a short delay
 * showNextStep builds and pushes the following page. Each page has its own model, while the step
 * and dismiss relays are handed on from page to page, so all of them report to the same flow. The
 * view model must be set before bind.
 */
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/OnboardingQuizController.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIButton.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarBackItem.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizAnimationController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/UINavigationController.hpp"

namespace {

// Seconds between the redraw in didSelect and the push, so the chosen answer can be seen before
// the page slides away.
constexpr double nextStepDelay = 0.03;

// The page's event: question screens numbered 1…7 in order, section screens by their step.
std::optional<AnalyticsQuizOnboardingEvent> shownEvent(QuizStep step) {
    // The two section screens leave gaps that the numbering closes: one section precedes step 5,
    // which becomes question 4, and two precede step 9, which becomes question 7. Adding or moving
    // a section means shifting these numbers too.
    switch (step) {
    case QuizStep::step1:
    case QuizStep::step2:
    case QuizStep::step3:
        return AnalyticsQuizOnboardingEvent::onb_q_screen_shown(rawValue(step));
    case QuizStep::step5:
    case QuizStep::step6:
    case QuizStep::step7:
        return AnalyticsQuizOnboardingEvent::onb_q_screen_shown(rawValue(step) - 1);
    case QuizStep::step9:
        return AnalyticsQuizOnboardingEvent::onb_q_screen_shown(7);
    case QuizStep::step4:
    case QuizStep::step8:
        return AnalyticsQuizOnboardingEvent::onb_section_screen_shown(rawValue(step));
    case QuizStep::step10:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

NavigationBarStyle OnboardingQuizController::navigationBarStyle() const {
    NavigationBarStyle style;
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = UIColor::clearColor();
    return style;
}

LeftBarItem OnboardingQuizController::leftBarItem() const {
    return LeftBarItem::back(UIColor::blackColor());
}

bool OnboardingQuizController::isInteractivePopEnabled() const {
    // Without a model yet the answer is no, so this can be asked before setViewModel.
    return viewModel() && viewModel()->currentStep != QuizStep::step1;
}

void OnboardingQuizController::bind() {
    backBarButton()->backButton()->setAccessibilityIdentifier("quiz.back");
    const auto weak = std::weak_ptr<OnboardingQuizController>(
        std::static_pointer_cast<OnboardingQuizController>(shared_from_this()));
    viewModel()
        ->nextStepButtonTapped.asObservable()
        .delay(nextStepDelay, Rx::MainScheduler::instance())
        .subscribe([weak](const QuizStep& step) {
            if (const auto self = weak.lock()) self->showNextStep(step);
        })
        .disposed(disposeBag);
    rootView()
        ->didTabTagSubjct.asObservable()
        .subscribe([weak](const QuizData& data) {
            if (const auto self = weak.lock()) self->didSelect(data);
        })
        .disposed(disposeBag);
    viewWillAppearInvoked()
        .observeOn(Rx::ConcurrentMainScheduler::instance())
        .subscribe([weak](const bool&) {
            if (const auto self = weak.lock()) self->willAppear();
        })
        .disposed(disposeBag);
}

void OnboardingQuizController::viewDidAppear(bool animated) {
    AppViewController::viewDidAppear(animated);
    // Comes after the base class call, so on the first step the gesture ends up disabled whatever
    // the base did with it. There is no earlier page to swipe back to.
    if (viewModel()->currentStep != QuizStep::step1) return;
    if (const auto navigation = navigationController())
        navigation->interactivePopGestureRecognizer()->setEnabled(false);
}

// Runs on every appearance, also on the way back from a later page, so the page event is sent
// again and the flow's progress returns to this step.
void OnboardingQuizController::willAppear() {
    const auto& model = *viewModel();
    backBarButton()->setHidden(model.currentStep == QuizStep::step1);
    if (const auto event = shownEvent(model.currentStep))
        AnalyticsService::shared()->track(AnalyticsEvent::quiz(*event));
    model.coordinatorStep.accept(model.currentStep);
    rootView()->configure(model.currentStep, model.tag);
}

void OnboardingQuizController::didSelect(const QuizData& data) {
    auto& model = *viewModel();
    // The tag is stored before the redraw that reads it, and stays in the model, so the answer is
    // still marked when the user comes back.
    model.tag = data.tag;
    rootView()->configure(model.currentStep, model.tag);
    // Sends the step that was answered, not the one to open; showNextStep works out the successor.
    model.nextStepButtonTapped.accept(data.step);
}

void OnboardingQuizController::showNextStep(QuizStep after) {
    const auto navigation = navigationController();
    // Only the page on top moves the quiz on: a late answer of a page already left pushes
    // nothing.
    if (!navigation || navigation->topViewController().get() != this) return;
    const auto step = ::next(after);
    // No successor means there is nothing to push.
    if (!step) return;
    const auto& model = *viewModel();
    std::shared_ptr<UIViewController> page;
    // The closing page has its own controller and model. For example, an answer on step 9 arrives
    // here as step 9, its successor is step 10, and the loader is pushed instead of another
    // question page.
    if (*step == QuizStep::step10) {
        const auto loader = make<QuizAnimationController>();
        loader->setViewModel(Foundation::makeShared<QuizAnimationViewModel>(model.dismissSubject));
        loader->bind();
        page = loader;
    } else {
        const auto question = make<OnboardingQuizController>();
        question->setViewModel(Foundation::makeShared<OnboardingQuizViewModel>(
            model.coordinatorStep, model.dismissSubject, *step));
        question->bind();
        page = question;
    }
    // A question page reports its step again in willAppear, but the loader does not, so for step
    // 10 this is the only report and the one that hides the progress bar.
    model.coordinatorStep.accept(*step);
    navigation->pushViewController(page, true);
}
