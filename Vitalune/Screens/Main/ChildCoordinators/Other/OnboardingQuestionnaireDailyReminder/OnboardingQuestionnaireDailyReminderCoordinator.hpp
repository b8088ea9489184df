#pragma once
// The daily-reminder set-up, presented as a sheet over a given controller that cannot be swiped
// away. Skip closes it and touches nothing. Set schedules, when allowed, one daily repeating
// reminder "measurementReminder" + "HHmm" per chosen time, hands (allowed, the ids in order) to
// the notification service's reminder store, which switches the listed and earlier reminders on
// or off, and closes it. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderViewController.hpp"

class OnboardingQuestionnaireDailyReminderCoordinator : public ModalCoordinator {
public:
    OnboardingQuestionnaireDailyReminderCoordinator(
        const std::shared_ptr<UIViewController>& parentViewController,
        std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<OnboardingQuestionnaireDailyReminderViewController> viewController;
    const std::shared_ptr<OnboardingQuestionnaireDailyReminderViewModel> viewModel;

    // One event each time the screen has gone.
    [[nodiscard]] Rx::Observable<Event> dismissed() { return dismissSubject.asObservable(); }

    // The reminder ids of the dates, in order, repeats kept.
    [[nodiscard]] static std::vector<std::string> reminderIds(const std::vector<Foundation::Date>& dates);

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    void setReminders(const OnboardingQuestionnaireDailyReminderView::Reminders& reminders);
};
