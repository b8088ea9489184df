/*
 * Runs the daily reminder sheet and carries its choice to the notification service. The view
 * model's two streams are the ways out: a close event just dismisses, while chosen reminders are
 * first handed to the service and then dismiss.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/LocalNotification/ReminderInfo.hpp"

OnboardingQuestionnaireDailyReminderCoordinator::OnboardingQuestionnaireDailyReminderCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies)
    : ModalCoordinator(parentViewController, std::move(dependencies), ModalTransition::slide()),
      viewController(make<OnboardingQuestionnaireDailyReminderViewController>()),
      viewModel(Foundation::makeShared<OnboardingQuestionnaireDailyReminderViewModel>()) {}

// The ids keep the order of the dates, one for each, with repeats kept; no dates give an empty
// list.
std::vector<std::string> OnboardingQuestionnaireDailyReminderCoordinator::reminderIds(
    const std::vector<Foundation::Date>& dates) {
    std::vector<std::string> ids;
    for (const auto date : dates)
        ids.push_back(LocalNotificationService::reminderIdentifier(date));
    return ids;
}

void OnboardingQuestionnaireDailyReminderCoordinator::interactions() {
    ModalCoordinator::interactions();
    // The subscriptions live in the coordinator's own bag, so they hold it weakly to avoid a
    // cycle.
    const auto weak = weakSelf<OnboardingQuestionnaireDailyReminderCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
    viewModel->setRemindersSubject.asObservable()
        .subscribe([weak](const OnboardingQuestionnaireDailyReminderView::Reminders& reminders) {
            if (const auto self = weak.lock()) self->setReminders(reminders);
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> OnboardingQuestionnaireDailyReminderCoordinator::createViewController() {
    // bind() comes after the model is set, so that it has a model to bind to.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    viewController->setModalPresentationStyle(UIModalPresentationStyle::pageSheet);
    // This blocks the swipe that would otherwise pull the sheet down, so it closes through the
    // streams handled above.
    viewController->setModalInPresentation(true);
    return viewController;
}

void OnboardingQuestionnaireDailyReminderCoordinator::setReminders(
    const OnboardingQuestionnaireDailyReminderView::Reminders& reminders) {
    const auto service = LocalNotificationService::shared();
    // The individual dates are updated only when reminders are on. When they are off, the loop is
    // skipped but the service is still told, with the flag false and the same ids. For two dates
    // that means two updates and one schedule call when on, and just the schedule call when off.
    if (reminders.isTurnedOn)
        for (const auto date : reminders.dates)
            service->updateReminder(date, true);
    service->scheduleReminder({reminders.isTurnedOn, reminderIds(reminders.dates)});
    // The sheet closes straight after the calls, whatever their outcome, as no result is looked at
    // here.
    dismiss();
}
