/*
 * Builds the survey link in the constructor, so later changes to the profile or the settings do
 * not reach it. The user's values are gathered as pairs first and then joined behind the base
 * address.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Survey/SurveyViewModel.hpp"

#include "Foundation/URL.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace {

std::string makeSurveyLink(const std::shared_ptr<UserService>& userService,
                           const MediaSourceSettings& settings) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // user_id is present even when empty, so the pairs never run out and the text after "#" always
    // starts with it.
    pairs.emplace_back("user_id", userService ? userService->authentication.first : "");
    if (const auto stored = userService ? userService->storedUserObject() : std::nullopt) {
        const VitaluneUser user(*stored);
        if (user.age) pairs.emplace_back("age", std::to_string(*user.age));
        if (user.gender) pairs.emplace_back("gender", std::string(rawValue(*user.gender)));
    }
    std::string link;
    if (settings._surveyURL) {
        if (const auto url = Foundation::URL::make(*settings._surveyURL)) {
            link = url->absoluteString();
        }
    }
    // The empty test comes first, as back() needs a character. With no base address, id "42" and
    // age 30, the link is "#user_id=42&age=30".
    if (link.empty() || link.back() != '#') link += "#";
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        if (index > 0) link += "&";
        // The empty second argument names no extra characters to keep: "a&b" becomes "a%26b" and
        // stays one value.
        link += pairs[index].first + "=" + Foundation::percentEncoded(pairs[index].second, "");
    }
    return link;
}

} // namespace

SurveyViewModel::SurveyViewModel(const std::shared_ptr<UserService>& userService,
                                 const MediaSourceSettings& mediaSourceSettings)
    : surveyLink(makeSurveyLink(userService, mediaSourceSettings)) {}
