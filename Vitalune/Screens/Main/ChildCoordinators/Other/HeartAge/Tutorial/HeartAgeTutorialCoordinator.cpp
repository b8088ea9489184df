#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialCoordinator.hpp"

HeartAgeTutorialCoordinator::HeartAgeTutorialCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies,
    std::shared_ptr<HeartAgeTutorialViewModel> tutorialViewModel)
    : PlaceholderModalFlowCoordinator(parentViewController, std::move(dependencies),
                                      ModalTransition::animation(ModalTransitionStyle::fade),
                                      "Heart age tutorial", std::nullopt),
      tutorialViewModel(std::move(tutorialViewModel)) {}

void HeartAgeTutorialCoordinator::interactions() {
    PlaceholderModalFlowCoordinator::interactions();
    const auto weak = weakSelf<HeartAgeTutorialCoordinator>();
    tutorialViewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
}
