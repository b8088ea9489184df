/*
 * Forwards the root view's close taps and cell choices to the matching subjects of the view model;
 * disposeBag holds the three subscriptions, so they end with it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartViewController.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"

void FakedoorStartViewController::bind() {
    const auto view = rootView();
    const auto& model = viewModel();
    tap(view->closeButton).bind(model->closeSubject).disposed(disposeBag);
    view->tapOnDeviceCellSubject.asObservable()
        .bind(model->tapOnDeviceCellSubject)
        .disposed(disposeBag);
    view->tapOnAnotherOptionCellSubject.asObservable()
        .bind(model->tapOnAnotherOptionCellSubject)
        .disposed(disposeBag);
}
