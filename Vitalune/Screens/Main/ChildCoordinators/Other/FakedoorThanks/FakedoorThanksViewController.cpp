/*
 * Passes taps on the thanks button to the view model's close subject.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorThanks/FakedoorThanksViewController.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"

void FakedoorThanksViewController::bind() {
    tap(rootView()->gotItButton).bind(viewModel()->closeSubject).disposed(disposeBag);
}
