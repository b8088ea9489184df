/*
 * Chains the interstitial's steps through callbacks: counting drives the view, the end of the
 * count starts the fade, and the end of the fade emits the close event.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireCalculating/OnboardingQuestionnaireCalculatingViewController.hpp"

#include "Vitalune/Reusable/CountingLabel.hpp"

void OnboardingQuestionnaireCalculatingViewController::bind() {
    const auto view = rootView();
    const std::weak_ptr<OnboardingQuestionnaireCalculatingView> weakView = view;
    const std::weak_ptr<OnboardingQuestionnaireCalculatingViewModel> model = viewModel();
    view->percentLabel->curve = &CountingLabel::linear;
    // The view owns the label that stores this block, so a strong capture would form a retain
    // cycle.
    view->percentLabel->updateBlock = [weakView](double value) {
        if (const auto strong = weakView.lock()) strong->updateProgress(value);
    };
    view->percentLabel->completionBlock = [weakView, model] {
        UIView::animate(
            0.5, 0.5, {},
            [weakView] {
                if (const auto strong = weakView.lock()) strong->setAlpha(0);
            },
            [model](bool) {
                if (const auto strong = model.lock()) strong->closeSubject.onNext({});
            });
    };
    // Counting starts last, once its blocks are set. Halfway through, the value is 1 + 99 × 0.5 =
    // 50.5, shown as 50%.
    view->percentLabel->count(1, 100, 1.0);
}
