#pragma once
// The stored form of the profile, in the store "VitaluneUser" (one object per installation;
// readers take the first). Optional numbers are kept as integers with an unset code (negative,
// or 0 for the age), Booleans and enumerations as integers, gender and race as texts.
//
// The bearer token is held in memory only. The store's "token" column exists for files written
// by earlier versions, which kept the token there in plain: the service that loads an object moves
// such a token into the secure credential store and clears the column. While the secure store
// cannot take it, saves keep that token in its column; no other token is ever written there.

#include "Vitalune/Services/Storage/StorageObject.hpp"

#include "ObjectStore/ObjectType.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct VitaluneUser;

struct UserStorageObject : StorageObject {
    std::optional<std::string> userId;
    std::optional<std::string> email;
    // The bearer token: never a column value (see above).
    std::optional<std::string> token;
    // The plain token an earlier version left in the "token" column; absent in every object this
    // version writes, except one whose token the secure store could not take yet.
    std::optional<std::string> legacyToken;
    std::int64_t unitSystem = -1; // 0 imperial, 1 metric, else not chosen
    std::optional<std::string> gender;
    std::int64_t age = 0; // years; below 1 not set
    std::optional<std::string> race;
    std::optional<std::string> weight;
    std::optional<std::string> height;
    std::int64_t totalCholesterol = -1;
    std::int64_t hdlc = -1;
    std::int64_t systolicBP = -1;
    std::int64_t isTreatedForHypertension = -1; // negative unset, 1 true, else false
    std::int64_t smokerStatus = -1;             // 0 yes, 1 never, 2 former, else unset
    std::int64_t isDiabetes = -1;               // as isTreatedForHypertension
    std::int64_t avatarIndex = randomAvatarIndex();
    std::vector<std::string> reportedListPostIDs;
    std::vector<std::string> reportedPathListCommentIDs;
    std::vector<std::string> likedListPostIDs;
    std::vector<std::string> likedListCommentIDs;
    std::vector<std::string> answeredListVoteIDs;
    std::vector<std::string> symptoms;

    // The object a save writes: a new object under `old`'s id, dated now, holding every field of
    // `old`, with the profile laid over it: the account identity (userId, email, token) always, a
    // list when the profile has one (an empty list clears), every other field only when present.
    [[nodiscard]] static UserStorageObject overlay(const UserStorageObject& old,
                                                   const VitaluneUser& user);

    // A number from 1 to 11, each equally likely.
    [[nodiscard]] static std::int64_t randomAvatarIndex();

    [[nodiscard]] static const ObjectStore::ObjectType<UserStorageObject>& objectType();
    bool operator==(const UserStorageObject&) const = default;
};
