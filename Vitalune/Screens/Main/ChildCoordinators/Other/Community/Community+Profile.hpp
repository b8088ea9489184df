#pragma once
// What the community's models share: the stored profile read afresh (a new empty one when none is
// stored), a list's first post item with a given post `id`, and the first removal of an entry.

#include "Vitalune/Models/Community/CommunityResponse.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UserService;

namespace CommunityProfile {

[[nodiscard]] VitaluneUser storedUser(const UserService& userService);

// The position of the first PostResponse whose post has `postID`.
[[nodiscard]] std::optional<std::size_t>
firstPost(const std::vector<std::shared_ptr<CommunityResponse>>& list, const std::string& postID);

// Removes the first `entry`; whether there was one.
bool removeFirst(VitaluneUser::TextList& list, const std::string& entry);

} // namespace CommunityProfile
