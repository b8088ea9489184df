/*
 * Cuts the stored heart scores down to at most two whole numbers for the panel and forwards taps
 * on the next button to the view model's subject. Both happen in bind(), which reads the view
 * model, so that has to be set first.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialViewController.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

namespace {

// The scores of the last two entries (fewer when there are fewer), in stored order.
std::vector<int> lastTwoScores(const std::shared_ptr<HealthMonitor::Service>& service) {
    if (!service) return {};
    const auto all = service->heartScores();
    // The size test keeps end() - 2 from stepping before begin(): scores 61, 64, 70 start at 64, a
    // single 61 starts at 61, and an empty list skips the loop.
    const auto first = all.size() > 2 ? all.end() - 2 : all.begin();
    std::vector<int> scores;
    for (auto it = first; it != all.end(); ++it)
        scores.push_back(static_cast<int>(it->heartScore));
    return scores;
}

} // namespace

void HeartAgeTutorialViewController::bind() {
    const auto view = rootView();
    view->heartHealthView->showResult(lastTwoScores(viewModel()->healthMonitorService));
    // Held weakly so that the subscription does not keep the controller alive.
    const auto weak = std::weak_ptr<HeartAgeTutorialViewController>(
        std::static_pointer_cast<HeartAgeTutorialViewController>(shared_from_this()));
    tap(view->nextButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->continueButtonTapped.onNext({});
        })
        .disposed(disposeBag);
}
