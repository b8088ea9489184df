/*
 * Connects the view to its model: bind wires the button and fills in the measurements, and a
 * dismissal is replayed as a button tap so that both ways out reach closeSubject.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsViewController.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"

void HeartAgeLeftMeasurementsViewController::bind() {
    const auto view = rootView();
    const auto weak = std::weak_ptr<HeartAgeLeftMeasurementsViewController>(
        std::static_pointer_cast<HeartAgeLeftMeasurementsViewController>(shared_from_this()));
    tap(view->continueButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    view->configure(viewModel()->measurementCount, viewModel()->healthVariabilities);
}

void HeartAgeLeftMeasurementsViewController::viewDidDisappear(bool animated) {
    AppViewController::viewDidDisappear(animated);
    // False when another screen merely covers this one. A dismissal begun by Continue also passes
    // here, so closeSubject can emit twice.
    if (isBeingDismissed())
        rootView()->continueButton->sendActions(UIControl::Event::touchUpInside);
}
