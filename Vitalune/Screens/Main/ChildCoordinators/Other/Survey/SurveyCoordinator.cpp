/*
 * Puts the survey page together with its view model and closes it on request. The constructor
 * fixes the link through the helper below, createViewController() then joins controller, view
 * model and coordinator, and interactions() turns a close request into dismiss(). Controller and
 * view model are made once and last as long as the flow.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Survey/SurveyCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

namespace {

std::shared_ptr<SurveyViewModel> makeSurveyViewModel(const std::shared_ptr<Dependencies>& dependencies) {
    // Without the dependencies or the remote config service the user service is left out too: the
    // link then carries an empty user_id and neither age nor gender.
    if (!dependencies || !dependencies->remoteConfigService) {
        return Foundation::makeShared<SurveyViewModel>(nullptr,
                                                       MediaSourceSettings::builtInDefaults());
    }
    return Foundation::makeShared<SurveyViewModel>(
        dependencies->userService, dependencies->remoteConfigService->settings()->mediaSource());
}

} // namespace

SurveyCoordinator::SurveyCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                     std::shared_ptr<Dependencies> dependencies)
    : ModalCoordinator(parentViewController, dependencies, ModalTransition::fullScreen()),
      viewController(make<SurveyViewController>()), viewModel(makeSurveyViewModel(dependencies)) {}

std::shared_ptr<UIViewController> SurveyCoordinator::createViewController() {
    // The view model goes in before bind(), which reads surveyLink from it at once.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

void SurveyCoordinator::interactions() {
    const auto weak = weakSelf<SurveyCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
}
