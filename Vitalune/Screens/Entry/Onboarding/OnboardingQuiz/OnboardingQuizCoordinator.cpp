/*
 * Hosts the quiz pages in a navigation controller and listens to the two relays they share.
 * currentStep drives the progress bar, and closeSubject, fired by the closing page, dismisses the
 * flow and then records that the quiz was passed. Both relays are handed to the first page's
 * model, from which later pages receive them.
 */
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/OnboardingQuizCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/OnboardingQuizController.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/QuizProgressView.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Foundation/UserDefaults.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UINavigationController.hpp"

// The first model is built from currentStep and closeSubject, so the header must keep declaring
// both relays above viewModel; members are initialised in declaration order.
OnboardingQuizCoordinator::OnboardingQuizCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& dependencies, ModalTransition transition)
    : ModalCoordinator(parentViewController, dependencies, std::move(transition)),
      viewController(make<OnboardingQuizController>()),
      viewModel(Foundation::makeShared<OnboardingQuizViewModel>(currentStep, closeSubject,
                                                                QuizStep::step1)) {}

// Made on first use, so createViewController and interactions can ask for the bar in either order
// and get the same one.
const std::shared_ptr<QuizProgressView>& OnboardingQuizCoordinator::progressView() {
    if (!progressView_) progressView_ = make<QuizProgressView>();
    return progressView_;
}

std::shared_ptr<UIViewController> OnboardingQuizCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    // bind reads the view model, so it has to be set first.
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    const auto navigation = make<UINavigationController>(viewController);
    const auto& container = navigation->view();
    container->setBackgroundColor(EntryStyle::color("onboarding_bg"));
    // The bar belongs to the navigation controller's view and not to a page, so it stays in place
    // while pages slide beneath it.
    container->addSubview(progressView());
    progressView()->makeConstraints([&container](ConstraintMaker& make) {
        make.top().equalTo(container->safeAreaLayoutGuide()->topAnchor()).offset(18);
        make.centerX().equalToSuperview();
        make.width().equalTo(184);
        make.height().equalTo(8);
    });
    return navigation;
}

void OnboardingQuizCoordinator::interactions() {
    const auto weak = weakSelf<OnboardingQuizCoordinator>();
    closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto defaults =
                self->dependencies->sessionService->newOnboardingFlowConfig->userDefaults;
            // The parent lets the flow go at once; the completion stores the flag once the
            // screen has gone.
            self->dismiss(true, [defaults] { defaults->set(true, "passedQuiz"); });
        })
        .disposed(disposeBag);
    // A publish relay does not replay, so this subscription has to exist before the first page
    // appears, or its report of step 1 is lost.
    currentStep.asObservable()
        .subscribe([weak](const QuizStep& step) {
            const auto self = weak.lock();
            if (!self) return;
            self->progressView()->fillStepSubjct.accept(step);
            // Set on every report and not just at the end, so going back from step 10 to step 9
            // shows the bar again.
            self->progressView()->setHidden(step == QuizStep::step10);
        })
        .disposed(disposeBag);
}
