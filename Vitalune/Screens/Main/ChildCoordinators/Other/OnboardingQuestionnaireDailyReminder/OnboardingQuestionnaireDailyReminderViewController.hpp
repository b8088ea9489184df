#pragma once
// The daily-reminder set-up screen: skip sends "onboarding_reminder_skipped" and closes; the
// chosen reminders send "onboarding_set_reminders" (slots: the number of dates when allowed,
// else 0) and go on to the view model. Main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderViewModel.hpp"

class OnboardingQuestionnaireDailyReminderViewController
    : public AppViewController<OnboardingQuestionnaireDailyReminderView::RootView,
                               OnboardingQuestionnaireDailyReminderViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }

    void bind() override;
};
