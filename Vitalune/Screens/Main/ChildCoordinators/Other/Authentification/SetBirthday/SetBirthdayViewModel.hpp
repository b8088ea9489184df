#pragma once
// The birthday step's model: stores the age in whole calendar years from the birth date to now in
// the stored profile (which sends the profile update) and then asks to close. The birth date
// itself is not kept. Main queue only.

#include "Foundation/Date.hpp"
#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"

#include <memory>
#include <variant>

class NetworkService;
class UserService;

class SetBirthdayViewModel : public AppViewModelProtocol {
public:
    SetBirthdayViewModel(std::shared_ptr<NetworkService> networkService,
                         std::shared_ptr<UserService> userService,
                         MediaSourceSettings mediaSourceSettings);

    Rx::PublishSubject<std::monostate> closeSubject;
    const std::shared_ptr<NetworkService> networkServise;
    const std::shared_ptr<UserService> userService;
    const MediaSourceSettings mediaSourceSettings;

    // Nothing without a stored profile.
    void accept(Foundation::Date date);
};
