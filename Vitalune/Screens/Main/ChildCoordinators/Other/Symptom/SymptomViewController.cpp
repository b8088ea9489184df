/*
 * Links the symptom view's two buttons to the view model: close sends a close request at once,
 * continue hands over the ticked values to save(). Nothing is read from the view model until a tap
 * arrives.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Symptom/SymptomViewController.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"

void SymptomViewController::bind() {
    const auto view = rootView();
    const auto weak = std::weak_ptr<SymptomViewController>(
        std::static_pointer_cast<SymptomViewController>(shared_from_this()));
    tap(std::static_pointer_cast<UIControl>(view->closeButton))
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    const auto weakView = std::weak_ptr<SymptomView>(view);
    tap(std::static_pointer_cast<UIControl>(view->addAnySymptomsButton))
        .map([weakView](const std::monostate&) {
            const auto strong = weakView.lock();
            return strong ? strong->list : std::vector<std::string>{};
        })
        .subscribe([weak](const std::vector<std::string>& list) {
            if (const auto self = weak.lock()) self->viewModel()->save(list);
        })
        .disposed(disposeBag);
}
