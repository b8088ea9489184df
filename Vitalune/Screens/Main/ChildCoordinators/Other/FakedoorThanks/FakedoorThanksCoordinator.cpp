/*
 * Makes the thanks screen with its view model, records the flow as answered, and offers the view
 * model's close subject to the outside as the request to end the flow.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorThanks/FakedoorThanksCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Rx.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorThanks/FakedoorThanksViewController.hpp"

FakedoorThanksCoordinator::FakedoorThanksCoordinator(std::shared_ptr<Dependencies> dependencies,
                                                     const std::shared_ptr<BaseCoordinator>& parent)
    : BaseCoordinator(std::move(dependencies), parent),
      viewController(make<FakedoorThanksViewController>()),
      viewModel(Foundation::makeShared<FakedoorThanksViewModel>()) {
    // Stored on construction, so the flag is set before the screen appears, whether or not the
    // button is ever tapped.
    Foundation::UserDefaults::standard()->set(true, hiddenKey);
}

std::shared_ptr<UIViewController> FakedoorThanksCoordinator::createViewController() {
    // bind() reads viewModel(), so the view model has to be set first.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

Rx::Observable<BaseCoordinator::Event> FakedoorThanksCoordinator::flowCloseRequests() const {
    return viewModel->closeSubject.asObservable();
}
