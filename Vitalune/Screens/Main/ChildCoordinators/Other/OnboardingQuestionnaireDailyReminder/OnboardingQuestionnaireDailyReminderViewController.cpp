/*
 * Turns the root view's taps into analytics events and view model events, tracking first and then
 * forwarding, so the event is recorded before a subscriber can close the screen.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderViewController.hpp"

#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"

void OnboardingQuestionnaireDailyReminderViewController::bind() {
    const auto view = rootView();
    // Held weakly by the handlers; if the model has gone, the tap is still tracked but nothing is
    // forwarded.
    const std::weak_ptr<OnboardingQuestionnaireDailyReminderViewModel> model = viewModel();
    tap(view->skipButton)
        .subscribe([model](const std::monostate&) {
            AnalyticsService::shared()->track(AnalyticsEvent::onboardingQuestionnaire(
                AnalyticsOnboardingQuestionnaireEvent::reminderSkipped()));
            if (const auto strong = model.lock()) strong->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    view->setRemindersSubject.asObservable()
        .subscribe([model](const OnboardingQuestionnaireDailyReminderView::Reminders& reminders) {
            // Three dates with reminders allowed count as 3, and the same three with the switch
            // off as 0. The reminders themselves are forwarded unchanged, dates included.
            const auto slots = reminders.isTurnedOn ? static_cast<std::int64_t>(reminders.dates.size()) : 0;
            AnalyticsService::shared()->track(AnalyticsEvent::onboardingQuestionnaire(
                AnalyticsOnboardingQuestionnaireEvent::setReminders(slots)));
            if (const auto strong = model.lock()) strong->setRemindersSubject.onNext(reminders);
        })
        .disposed(disposeBag);
}
