#pragma once
// The heart-score help flow, presented full screen over the controller it is given; its view
// model's close subject ends it. For now a plain screen with the help's name whose "Continue"
// sends the close. Made by the router's navigator. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Placeholder/PlaceholderViewController.hpp"
#include "Rx/PublishSubject.hpp"

#include <memory>
#include <variant>

class HeartScoreHelpViewModel : public PlaceholderViewModel {
public:
    HeartScoreHelpViewModel();
    // The user closes the help.
    Rx::PublishSubject<std::monostate> closeSubject;

private:
    Rx::DisposeBag disposeBag;
};

class HeartScoreHelpCoordinator : public ModalCoordinator {
public:
    HeartScoreHelpCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                              std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<HeartScoreHelpViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
