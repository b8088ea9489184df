/*
 * Connects the finish view to its view model and to analytics. Whether a challenge start date is
 * stored decides both the completion report and the bottom button's title, while taps are handed
 * on as events of the view model's subjects.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeViewController.hpp"

#include "Foundation/UserDefaults.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include <algorithm>

// Meant to run once, with the view model already set: a second run would report and subscribe
// again, and without a view model the weak pointer stays empty and taps do nothing.
void FinishChallengeViewController::bind() {
    const bool stored = Foundation::UserDefaults::standard()->optionalDate(ChallengeConfig::startDateKey).has_value();
    if (stored) {
        const auto tasks = joinedChallengeTasks();
        // Ticked measurements count here too, so the reported number can exceed the sum of the
        // rows.
        const auto ticked = std::count_if(tasks.begin(), tasks.end(), [](const auto& t) { return t.isChecked; });
        AnalyticsService::shared()->track(AnalyticsEvent::challenge(AnalyticsChallengeEvent::completed(ticked)));
    }
    rootView()->configure(!stored);
    const std::weak_ptr<FinishChallengeViewModel> weak = viewModel();
    tap(rootView()->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto m = weak.lock()) m->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    tap(rootView()->finishButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto m = weak.lock()) m->nextSubject.onNext({});
        })
        .disposed(disposeBag);
}

void FinishChallengeViewController::viewDidAppear(bool animated) {
    AppViewController::viewDidAppear(animated);
    for (const auto& view : rootView()->stackView->arrangedSubviews()) {
        const auto row = std::dynamic_pointer_cast<FinishChallengeTaskCompletionView>(view);
        // The stack is typed as plain views; anything that is not a task row has no ring and is
        // passed over.
        if (!row) continue;
        const auto share = row->completedShare();
        row->circularProgressView->setProgress(share);
        row->circularProgressView->setProgress(share, row->circularProgressView->timeToFill);
    }
}
