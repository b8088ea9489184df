// The routes of the health questionnaire.

#include "Vitalune/Screens/Navigation/FlowNavigator.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireCalculating/OnboardingQuestionnaireCalculatingCoordinator.hpp"

// Starts the calculating step as a child of `parent`, which must not be null, and returns its
// events.
Rx::Observable<Router::Event> FlowNavigator::openQuestionnaireCalculating(
    const std::shared_ptr<BaseCoordinator>& parent,
    const std::shared_ptr<UIViewController>& parentViewController) const {
    const auto container = dependencies();
    // With no container the stream completes at once, without an event and without a screen.
    if (!container) return Rx::Observable<Event>::empty();
    return parent->coordinate(
        make<OnboardingQuestionnaireCalculatingCoordinator>(parentViewController, container));
}
