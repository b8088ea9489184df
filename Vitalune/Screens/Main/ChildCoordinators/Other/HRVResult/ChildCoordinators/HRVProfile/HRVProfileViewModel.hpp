#pragma once
// The profile questions' model: saves the age and gender into the stored profile, tags the push
// user with both, logs where the answers came from and then asks to close. Whether health data
// counts as connected is read once, when the model is made. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Rx/PublishSubject.hpp"

#include <cstdint>
#include <memory>
#include <variant>

class HealthKitService;
class NotificationService;
class UserService;

class HRVProfileViewModel : public AppViewModelProtocol {
public:
    HRVProfileViewModel(std::shared_ptr<UserService> userService,
                        std::shared_ptr<NotificationService> notificationService,
                        const std::shared_ptr<HealthKitService>& healthKitService);

    // Once per save, after the profile is written.
    Rx::PublishSubject<std::monostate> closeSubject;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<NotificationService> notificationService;
    // Any Bool stored under "acceptedPermission" in the health service's defaults, false too.
    const bool isHealthConnected;

    // Stores `age` as given (its range is the screen's business) and `gender`, keeping every other
    // field of the stored profile; the source logged is "apple" when health data is connected and
    // the profile had both answers before, "mixed" when it had one, else "manual".
    void save(std::int64_t age, Gender gender);
};
