/*
 * Helpers over the stored profile, the feed's item list and a profile's text lists; they keep no
 * state of their own.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Profile.hpp"

#include "Vitalune/Services/User/UserService.hpp"

#include <algorithm>

namespace CommunityProfile {

VitaluneUser storedUser(const UserService& userService) {
    const auto stored = userService.storedUserObject();
    return stored ? VitaluneUser(*stored) : VitaluneUser{};
}

std::optional<std::size_t> firstPost(const std::vector<std::shared_ptr<CommunityResponse>>& list,
                                     const std::string& postID) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Polls and null entries fail the cast and are skipped, yet still count: in {poll, post
        // "a"} the result for "a" is 1.
        const auto post = std::dynamic_pointer_cast<PostResponse>(list[i]);
        if (post && post->_post.id == postID) return i;
    }
    return std::nullopt;
}

bool removeFirst(VitaluneUser::TextList& list, const std::string& entry) {
    const auto found = std::find(list.begin(), list.end(), entry);
    if (found == list.end()) return false;
    // Later duplicates of the entry stay in the list.
    list.erase(found);
    return true;
}

} // namespace CommunityProfile
