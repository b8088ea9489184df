/*
 * Wires the view to its model in a single bind(): the answers go in at once, taps go out through
 * the model's subjects, and the entrance waits for startAnimationSubject. The model must be set
 * beforehand, and the handlers hold model and view weakly.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultViewController.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"

namespace {
// Seconds per block; bind() multiplies it by 3, which must match the number of views in
// RootView::addEntranceKeyframes().
constexpr double entranceStep = 0.3;
} // namespace

void OnboardingQuestionnaireResultViewController::bind() {
    const auto view = rootView();
    view->configure(viewModel()->goal, viewModel()->categories);
    const std::weak_ptr<OnboardingQuestionnaireResultViewModel> model = viewModel();
    tap(view->backButton)
        .subscribe([model](const std::monostate&) {
            if (const auto strong = model.lock()) strong->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    tap(view->continueButton)
        .subscribe([model](const std::monostate&) {
            if (const auto strong = model.lock()) strong->continueButtonSubject.onNext({});
        })
        .disposed(disposeBag);
    const std::weak_ptr<OnboardingQuestionnaireResultView::RootView> weakView = view;
    viewModel()->startAnimationSubject.asObservable()
        .subscribe([weakView](const std::monostate&) {
            const auto strong = weakView.lock();
            if (!strong) return;
            const double total = 3 * entranceStep;
            // Capturing the strong pointer keeps the root view alive for as long as the animation
            // block exists.
            UIView::animateKeyframes(total, 0, {}, [strong, total] {
                strong->addEntranceKeyframes(entranceStep, total);
            });
        })
        .disposed(disposeBag);
}
