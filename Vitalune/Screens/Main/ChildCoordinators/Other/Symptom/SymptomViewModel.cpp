/*
 * Hands the list to the user service and to analytics before it emits the close event, so both
 * calls have returned when a subscriber reacts.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Symptom/SymptomViewModel.hpp"

#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

SymptomViewModel::SymptomViewModel(std::shared_ptr<UserService> userService)
    : userService(std::move(userService)) {}

void SymptomViewModel::save(const std::vector<std::string>& list) {
    // Without a service the list is still tracked and the screen still closes.
    if (userService) userService->updateSymptoms(list);
    AnalyticsService::shared()->track(
        AnalyticsEvent::symptoms(AnalyticsSymptomsEvent::selectedSymptoms(list)));
    closeSubject.onNext({});
}
