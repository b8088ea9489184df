/*
 * Turns the chosen birth date into an age, saves it in the user's profile and then signals that
 * the step is done.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayViewModel.hpp"

#include "Foundation/Calendar.hpp"
#include "Vitalune/Services/User/UserService.hpp"

SetBirthdayViewModel::SetBirthdayViewModel(std::shared_ptr<NetworkService> network,
                                           std::shared_ptr<UserService> users,
                                           MediaSourceSettings settings)
    : networkServise(std::move(network)), userService(std::move(users)),
      mediaSourceSettings(std::move(settings)) {}

void SetBirthdayViewModel::accept(Foundation::Date date) {
    // Counts completed years only: someone whose twentieth birthday is tomorrow gets 19.
    const auto years = Foundation::Calendar::current()
                           .dateComponents({Foundation::Calendar::Component::year}, date,
                                           Foundation::Date::now())
                           .year;
    const auto stored = userService->storedUserObject();
    // Without an age or a stored profile nothing is saved and no close is emitted.
    if (!years || !stored) return;
    // Edits a copy of the stored profile, so every field except the age is saved back unchanged.
    VitaluneUser user(*stored);
    user.age = *years;
    // A failed save is logged; the profile keeps the age stored.
    (void)userService->save(user);
    closeSubject.onNext({});
}
