#pragma once
// The survey page's state: the survey form's address, built once when the flow is made from the
// remote "survey_url" with the user's id, age and gender after a "#", and the close requests its
// coordinator answers. Keeps no reference to the services. Owned by the coordinator; main queue
// only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"

#include <memory>
#include <string>
#include <variant>

struct MediaSourceSettings;
class UserService;

class SurveyViewModel : public AppViewModelProtocol {
public:
    SurveyViewModel(const std::shared_ptr<UserService>& userService,
                    const MediaSourceSettings& mediaSourceSettings);

    // The page is to close.
    Rx::PublishSubject<std::monostate> closeSubject;
    // The absolute form of "survey_url" (empty when absent or no address), "#" unless it already
    // ends with one, then "user_id=…", "&age=…" and "&gender=…" (the last two only when the
    // stored profile has them). Values are percent-encoded, unreserved characters kept, so a
    // value can never add a pair of its own.
    const std::string surveyLink;
};
