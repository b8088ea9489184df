#pragma once
// The daily-reminder set-up's streams to its coordinator: skip, and the reminders chosen. Main
// queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderView+RootView.hpp"

#include "Rx/PublishSubject.hpp"

#include <variant>

class OnboardingQuestionnaireDailyReminderViewModel : public AppViewModelProtocol {
public:
    Rx::PublishSubject<std::monostate> closeSubject;
    Rx::PublishSubject<OnboardingQuestionnaireDailyReminderView::Reminders> setRemindersSubject;
};
