/*
 * Runs the questionnaire screen and connects its view model, the router and the result flow.
 * createViewController prepares the screen, while interactions listens for the view model's close
 * and finish signals and passes them to closeFlow or finish. A close request from the result flow
 * also ends in closeFlow, so both ways out share one dismissal. The callbacks hold the coordinator
 * weakly, because the subscriptions sit in its own dispose bag and a strong capture would keep it
 * alive.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+GoalPageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "UIKit/UINavigationController.hpp"

namespace {

// A goal whose setting is empty gets no entry, and lowerStress has no setting in this list, so the
// goal page finds no link for either and hides its source button. Null dependencies give an empty
// map.
OnboardingQuestionnaireView::StudyLinks studyLinks(const Dependencies* dependencies) {
    if (!dependencies) return {};
    using Goal = OnboardingQuestionnaireView::GoalPageType;
    const auto& settings = dependencies->appSettings();
    OnboardingQuestionnaireView::StudyLinks links;
    for (const auto& [goal, link] :
         {std::pair{Goal(Goal::maintainHealth), settings.studyMaintainHealth},
          std::pair{Goal(Goal::manageHeartDisease), settings.studyManageHeartDisease},
          std::pair{Goal(Goal::lowerBP), settings.studyLowerBP},
          std::pair{Goal(Goal::cardiovascularCondition), settings.studyCardiovascularCondition}})
        if (!link.empty()) links.emplace(goal, link);
    return links;
}

} // namespace

OnboardingQuestionnaireCoordinator::OnboardingQuestionnaireCoordinator(
    const std::shared_ptr<UINavigationController>& navigation,
    const std::shared_ptr<Dependencies>& dependencies)
    : NavigationCoordinator(
          navigation, dependencies,
          NavigationProperties{.animated = true, .hidesBottomBarWhenPushed = false}),
      viewController(make<OnboardingQuestionnaireViewController>()),
      viewModel(Foundation::makeShared<OnboardingQuestionnaireViewModel>()) {}

// Merging dismissSubject lets a caller follow one stream for both the base navigation events and
// the end of a close.
Rx::Observable<BaseCoordinator::Event> OnboardingQuestionnaireCoordinator::start() {
    return Rx::Observable<Event>::merge({NavigationCoordinator::start(), dismissSubject.asObservable()});
}

void OnboardingQuestionnaireCoordinator::interactions() {
    NavigationCoordinator::interactions();
    const auto weak = weakSelf<OnboardingQuestionnaireCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // Tracked here and not in closeFlow, so a close requested from the result flow does
            // not send this event.
            AnalyticsService::shared()->track(AnalyticsEvent::onboardingQuestionnaire(
                AnalyticsOnboardingQuestionnaireEvent::startClosed()));
            self->closeFlow();
        })
        .disposed(disposeBag);
    viewModel->questionnaireFinishedSubject.asObservable()
        .subscribe([weak](const OnboardingQuestionnaireView::Answers& answers) {
            if (const auto self = weak.lock()) self->finish(answers);
        })
        .disposed(disposeBag);
    // Without dependencies there is no router to listen to, and this handler never starts the
    // content animation.
    if (dependencies)
        dependencies->_router()
            .observers.onboardingQuestionnaire.startScreenClosed.asObservable()
            .subscribe([weak](const Event&) {
                if (const auto self = weak.lock())
                    self->viewModel->startContentAppearingAnimationSubject.onNext({});
            })
            .disposed(disposeBag);
}

std::shared_ptr<UIViewController> OnboardingQuestionnaireCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    // The links go in before bind because GoalPageView::configure reads them when it decides
    // whether to show the source button; a later change would not update a page already
    // configured.
    viewController->rootView()->goalPageView->studyLinks = studyLinks(dependencies.get());
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

// Does nothing when the screen is in no navigation controller: no signal fires and the flow does
// not end.
void OnboardingQuestionnaireCoordinator::closeFlow() {
    const auto navigation = viewController->navigationController();
    if (!navigation) return;
    const auto weak = weakSelf<OnboardingQuestionnaireCoordinator>();
    navigation->dismiss(true, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        // Sent from the completion block, so listeners hear it after the dismissal, and before
        // emitDismiss ends this flow.
        if (self->dependencies) self->dependencies->_router().observers.result.disappearedSubject.onNext({});
        emitDismiss(self);
    });
}

void OnboardingQuestionnaireCoordinator::finish(const OnboardingQuestionnaireView::Answers& answers) {
    const auto navigation = viewController->navigationController();
    if (!navigation) return;
    // The result flow gets the router's container, not this coordinator's own pointer; it is null
    // when there are no dependencies.
    const auto container = dependencies ? dependencies->_router().dependencies() : nullptr;
    const auto result = make<OnboardingQuestionnaireResultCoordinator>(
        navigation, container, answers.first, answers.second,
        NavigationProperties{.animated = false, .hidesBottomBarWhenPushed = false});
    // Subscribed before the result flow starts, so a close request made during its start is not
    // missed.
    result->questionnaireCloseRequests()
        .subscribe([weak = weakSelf<OnboardingQuestionnaireCoordinator>()](const Event&) {
            if (const auto self = weak.lock()) self->closeFlow();
        })
        .disposed(disposeBag);
    coordinate(result).subscribe().disposed(disposeBag);
}
