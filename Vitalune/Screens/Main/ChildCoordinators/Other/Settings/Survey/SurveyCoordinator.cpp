/*
 * Sets up the inherited placeholder flow to appear full screen under the name "Survey"; the base
 * class supplies all the behaviour.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/Survey/SurveyCoordinator.hpp"

SurveyCoordinator::SurveyCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                     std::shared_ptr<Dependencies> dependencies)
    : PlaceholderModalFlowCoordinator(parentViewController, std::move(dependencies),
                                      ModalTransition::fullScreen(), "Survey", std::nullopt) {}
