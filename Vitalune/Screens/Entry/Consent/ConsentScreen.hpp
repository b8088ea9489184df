#pragma once
// What both consent screens do with their root view: legal links open the view model's terms or
// privacy address in the in-app browser (only web pages open), and the accept button's taps go
// to the view model. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthBindings.hpp"

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIControl+Rx.hpp"

#include <memory>

namespace ConsentScreen {

template <class Controller> void bind(const std::shared_ptr<Controller>& controller, Rx::DisposeBag& bag) {
    const auto view = controller->rootView();
    Authentification::bindConsentLinks(view->openURLSubject, controller, bag);
    tap(std::static_pointer_cast<UIControl>(view->acceptButton))
        .bind(controller->viewModel()->acceptButtonTapped)
        .disposed(bag);
}

} // namespace ConsentScreen
